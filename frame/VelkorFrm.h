// The main window: every control at its fixed place, the event table, and the
// handlers, which work on the configuration image and update their own controls.
//
// Names fixed by the window's design: a control's member is named after its
// window name (WxButton1, WxChoice33, WxEdit1, WxStaticText6, Selection), its
// handler after that name and the event (WxButton1Click, WxChoice33Selected,
// WxEdit1Updated, SelectionSelected), and so are the helpers HIDInit,
// ReadFeatureReports, UpdateButtons, UpdateArrays, UpdateSelection1 to
// UpdateSelection24, GetKeyInfo, DisableButtons and EnableButtons, and the
// state InitFlag and KeyButton.  Everything else follows the house style.
#pragma once

#include <wx/frame.h>

#include <array>
#include <optional>
#include <string>

#include "device/BoardLink.h"
#include "frame/BoardPlugging.h"
#include "frame/ControlFamilies.h"
#include "frame/EditTracker.h"
#include "frame/KeyStroke.h"
#include "frame/LayoutInUse.h"
#include "frame/LazyPages.h"
#include "frame/SlotArming.h"
#include "frame/TypedEdits.h"
#include "frame/WindowLayout.h"
#include "frame/WindowServices.h"
#include "model/ConfigImage.h"

class wxBookCtrlEvent;
class wxButton;
class wxContextMenuEvent;
class wxChoice;
class wxNotebook;
class wxPanel;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;

namespace velkor {

class TestPage;

class VelkorFrm : public wxFrame {
public:
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRAISED_BORDER;

    VelkorFrm(const FrameServices& services, wxWindow* parent, wxWindowID id = 1,
              const wxString& title = "Encoder Board Configuration Tool", const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = kStyle);
    ~VelkorFrm() override;

    // The first show runs the first activation before the window is drawn.
    bool Show(bool show = true) override;
    // Every event, once handled: an image that changed is an edit to undo.
    bool ProcessEvent(wxEvent& event) override;
    // Rebuilds the whole window from the configuration image.
    void UpdateButtons();

    // For tests and benchmarks.  Asking for a control of a page not built
    // yet builds its page; BuildAllPages builds them all, for what needs the
    // whole window at once (the accessibility tree, a look at every control).
    ConfigImage& Image() { return image_; }
    const BoardLink& Link() const { return link_; }
    int ArmedSlot() const { return KeyButton.Armed(); }
    bool Initialised() const { return InitFlag != 0; }
    bool HasUnwrittenChanges() const { return edits_.HasUnwrittenChanges(image_); }
    wxString StatusText() const;
    TestPage* KeyTester() const { return testPage_; }
    void BuildHiddenPagesWhenIdle(bool build) { pages_.BuildWhenIdle(build); }
    void BuildAllPages() { pages_.BuildAllPages(); }
    wxWindow* Control(int id);
    wxButton* SlotButton(int slot);
    wxChoice* ModuleFunctionChoice(int module) const { return moduleChoices_[static_cast<std::size_t>(module - 1)]; }
    wxChoice* RatioChoice(int module) const { return ratioChoices_[static_cast<std::size_t>(module - 1)]; }
    wxChoice* SwitchFunctionChoice(int sw);

    // The handlers the event table binds.
    void OnClose(wxCloseEvent& event);
    void VelkorFrmActivate(wxActivateEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void WxButton1Click(wxCommandEvent& event);  // Write
    void WxButton2Click(wxCommandEvent& event);  // Load
    void WxButton3Click(wxCommandEvent& event);  // Read
    void WxButton4Click(wxCommandEvent& event);  // Exit
    void WxButton5Click(wxCommandEvent& event);  // Refresh
    void WxButton6Click(wxCommandEvent& event);  // Save
    void SelectionSelected(wxCommandEvent& event);
    void WxButton71Click(wxCommandEvent& event);  // key set
    void WxButton72Click(wxCommandEvent& event);  // overrun
    void WxEdit1Updated(wxCommandEvent& event);   // length
    void WxEdit2Updated(wxCommandEvent& event);   // space
    void OnShortcut(wxCommandEvent& event);       // a command's key: clicks its button

#define VELKOR_DECLARE_SLOT_HANDLER(n) void WxButton##n##Click(wxCommandEvent& event);
    VELKOR_SLOT_BUTTONS(VELKOR_DECLARE_SLOT_HANDLER)
#undef VELKOR_DECLARE_SLOT_HANDLER
#define VELKOR_DECLARE_MODULE_HANDLERS(m, r)        \
    void WxChoice##m##Selected(wxCommandEvent& event); \
    void WxChoice##r##Selected(wxCommandEvent& event); \
    void UpdateSelection##m();
    VELKOR_MODULES(VELKOR_DECLARE_MODULE_HANDLERS)
#undef VELKOR_DECLARE_MODULE_HANDLERS
#define VELKOR_DECLARE_SWITCH_HANDLERS(n, k)        \
    void WxChoice##n##Selected(wxCommandEvent& event); \
    void UpdateSelection##n();
    VELKOR_SWITCHES(VELKOR_DECLARE_SWITCH_HANDLERS)
#undef VELKOR_DECLARE_SWITCH_HANDLERS

private:
    // VelkorFrm.cpp: the window's life.
    void FirstActivation();
    bool MayClose();
    void ShutDown();
    void SetStatus(const char* text);  // UTF-8, shown as it is
    void SetStatus(const wxString& text);

    // VelkorFrmLayout.cpp: construction from the layout table, and the pages.
    void CreateGUIControls();
    wxWindow* ParentWindow(layout::Parent parent) const;
    void BuildControl(const layout::Control& control);  // every control, whenever it is built
    void Keep(const layout::Control& control, wxWindow* window);
    void ApplyWindowSettings();
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);  // disarms the armed slot, starts a fresh key test

    // VelkorFrmDevice.cpp: the boards, the board list and the title, Read.
    void HIDInit();
    void ShowBoardList();
    void ShowTitleAndBoard();  // the image's source in the title, the board in use in the list's tooltip
    ImageOrigin BoardInUse() const;
    bool ReadFeatureReports();  // true when the whole image came
    void ImageCameFromBoard();
    void BoardsChanged();       // the watcher's news: see BoardPlugging
    void EnableBoardButtons();
    bool AdoptListedBoard();    // none in use, none lost: the one discovery would take

    // VelkorFrmWrite.cpp
    bool WriteToBoard();
    bool ConfirmTargetBoard();

    // VelkorFrmEdits.cpp
    void StartHistoryAfresh();
    bool MayDropChanges(const wxString& question);  // asks it only when there is something to drop
    bool UndoOrRedo(const wxKeyEvent& event);

    // VelkorFrmSlots.cpp: arming, capture, labels, the slot menu, and where a key goes.
    void SlotButtonClicked(int slot);
    void UpdateArrays(std::uint8_t modifierBits, std::uint8_t virtualKey, const std::string& label);
    std::string GetKeyInfo(int index) const;  // index 0-based: slot - 1
    void DisableButtons();
    void EnableButtons();
    void SetSlotUsable(int slot, bool usable);
    void ArmSlot(int slot);
    void CancelArming();  // the armed slot, if any, shows its key stroke again
    void LabelSlot(int slot, const wxString& label);
    void DescribeTyping(int slot);  // tooltip and description: what the slot's key types on this computer
    void ShowSlotLabel(int slot, const wxString& label);
    void OnContextMenu(wxContextMenuEvent& event);
    int SlotOf(const wxObject* window) const;  // 0: not a slot button
    bool OpensSlotMenu(const wxKeyEvent& event) const;
    void OpenSlotMenu(int slot);
    void StoreKeyStroke(int slot, KeyStroke stroke);
    bool KeyPressBelongsToCapture() const;
    bool TestPageTakes(const wxKeyEvent& event);  // every key, while the Test page is shown

    // VelkorFrmInputs.cpp.  A row's refresh first decides which of its slot
    // buttons are usable, then applies that; the whole-window refresh decides
    // for every row and applies once.
    using SlotUsability = std::array<std::optional<bool>, kSlotCount>;  // by slot - 1; nothing: untouched
    void ModuleFunctionPicked(int module);
    void RatioPicked(int module);
    void UpdateModuleRow(int module);
    void PlanModuleRow(int module, SlotUsability& slots);  // from the image's function byte
    void SwitchFunctionPicked(int sw);
    void UpdateSwitchRow(int sw);
    void PlanSwitchRow(int sw, SlotUsability& slots);  // from the image's function byte
    void ApplySlotUsability(const SlotUsability& slots);

    // VelkorFrmParameters.cpp
    struct TimingField {
        wxTextCtrl* control;
        std::size_t byte;
        const char* problem;  // the status text while the field holds what the byte cannot take
        const char* corrected;  // the status text, with the value, once it takes it again
    };
    std::array<TimingField, 2> TimingFields() const;
    bool TimingFieldValid(const TimingField& field, const wxString& text) const;
    void TimingTyped(wxTextCtrl* control, const wxString& text);
    bool StatusIsAbout(const TimingField& field) const;  // the field's problem, or the value that mended it
    const char* TimingProblem() const;
    bool RefusedForTiming();  // a field holds what its byte cannot take: says so and shows the field
    void ShowTimingFields();
    void ShowOverrun(bool on);
    void ShowKeySetLook(bool hidMacros, const char* label);
    void FitKeySetButton();

    ConfigImage image_;
    BoardLink link_;
    BoardPlugging plugging_{link_};
    WindowServices services_;
    EditTracker edits_;
    TypedEdits typedEdits_{[this] { edits_.CloseTyping(); }};
    int eventDepth_ = 0;
    // What the title and the board list's tooltip were last made of: they
    // are looked at after every event the frame handles.
    struct TitleSource {
        std::string origin, board;
        bool boardList = false;
        bool operator==(const TitleSource& other) const {
            return origin == other.origin && board == other.board && boardList == other.boardList;
        }
    };
    std::optional<TitleSource> titleSource_;

    unsigned char InitFlag = 0;
    SlotArming KeyButton;  // the armed slot (1..64, 0 for none) and the key it just took
    wxString armedSlotLabel_;  // what the armed slot shows again once disarmed
    LayoutWatch layoutWatch_;  // the slots say again what they type after a layout switch

    // Controls, owned by their parents; those of hidden pages stay nullptr
    // until their page is built.
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    wxButton* WxButton3 = nullptr;
    wxButton* WxButton4 = nullptr;
    wxButton* WxButton5 = nullptr;
    wxButton* WxButton6 = nullptr;
    wxButton* WxButton71 = nullptr;
    wxButton* WxButton72 = nullptr;
    wxChoice* Selection = nullptr;
    wxStatusBar* WxStatusBar1 = nullptr;
    wxNotebook* Notebook = nullptr;
    wxPanel* EncoderPage = nullptr;
    wxPanel* SwitchPage = nullptr;
    wxPanel* ParameterPage = nullptr;
    wxTextCtrl* WxEdit1 = nullptr;
    wxTextCtrl* WxEdit2 = nullptr;
    wxStaticText* WxStaticText6 = nullptr;
    wxStaticText* WxStaticText7 = nullptr;
    TestPage* testPage_ = nullptr;
    std::array<wxButton*, kSlotCount> slotButtons_{};          // WxButton7..WxButton70
    std::array<wxChoice*, kModuleCount> moduleChoices_{};      // WxChoice1..WxChoice8
    std::array<wxChoice*, kModuleCount> ratioChoices_{};       // WxChoice33..WxChoice40
    std::array<wxChoice*, kSwitchCount> switchChoices_{};      // WxChoice9..WxChoice24
    LazyPages pages_;  // last: it builds the controls above

    wxDECLARE_EVENT_TABLE();
};

}  // namespace velkor
