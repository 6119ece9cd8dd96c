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
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/BoardLink.h"
#include "file/BackupStore.h"
#include "frame/ControlFamilies.h"
#include "frame/EditHistory.h"
#include "frame/FileDialogs.h"
#include "frame/SlotArming.h"
#include "frame/SlotQuestions.h"
#include "frame/WindowLayout.h"
#include "frame/Questions.h"
#include "frame/UnsavedChanges.h"
#include "model/ConfigImage.h"

class wxBookCtrlEvent;
class wxButton;
class wxContextMenuEvent;
class wxIdleEvent;
class wxChoice;
class wxNotebook;
class wxPanel;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;

namespace velkor {

class TestPage;

// What the window needs from the outside world; tests pass simulated ones.
struct FrameServices {
    HidPlatform& platform;
    FileDialogs* fileDialogs = nullptr;  // nothing: the toolkit's own dialogs
    Questions* questions = nullptr;      // nothing: the toolkit's message boxes
    const BackupStore* backups = nullptr;  // nothing: the user's backup folder
    SlotQuestions* slotQuestions = nullptr;  // nothing: the toolkit's menu and dialog
    // How long a read or write waits for a board another velkor is using.
    std::chrono::milliseconds boardLockWait = kBoardLockWait;
};

class VelkorFrm : public wxFrame {
public:
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRAISED_BORDER;

    VelkorFrm(const FrameServices& services, wxWindow* parent, wxWindowID id = 1,
              const wxString& title = "Encoder Board Configuration Tool", const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = kStyle);
    ~VelkorFrm() override;

    // --- What tests and benchmarks look at ---
    ConfigImage& Image() { return image_; }
    const BoardLink& Link() const { return link_; }
    int ArmedSlot() const { return KeyButton.Armed(); }
    bool Initialised() const { return InitFlag != 0; }
    // The pages not shown at start are built while the window is idle, or
    // when first shown; asking for one of their controls builds its page.
    // Tests of the late building switch the idle part off.
    void BuildHiddenPagesWhenIdle(bool build);
    wxWindow* Control(int id);
    wxButton* SlotButton(int slot);
    wxChoice* ModuleFunctionChoice(int module) const { return moduleChoices_[static_cast<std::size_t>(module - 1)]; }
    wxChoice* RatioChoice(int module) const { return ratioChoices_[static_cast<std::size_t>(module - 1)]; }
    wxChoice* SwitchFunctionChoice(int sw);
    // Builds every page not built yet, for what needs the whole window at
    // once (the accessibility tree, a look at every control).
    void BuildAllPages();
    wxString StatusText() const;
    TestPage* KeyTester() const { return testPage_; }
    bool HasUnwrittenChanges() const { return changes_.Differ(image_); }

    // Rebuilds the whole window from the configuration image.
    void UpdateButtons();

    // The first show runs the first activation before the window is drawn.
    bool Show(bool show = true) override;
    // Every event, once handled: an image that changed is an edit to undo.
    bool ProcessEvent(wxEvent& event) override;

    // --- Handlers, bound by the event table ---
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
    // Construction, from the layout table.
    void CreateGUIControls();
    wxWindow* ParentWindow(layout::Parent parent) const;
    bool OnHiddenPage(const layout::Control& control) const;
    void BuildControl(const layout::Control& control);  // every control, whenever it is built
    void Keep(const layout::Control& control, wxWindow* window);
    void ApplyWindowSettings();

    // Pages built when first shown (VelkorFrmPages.cpp).  The Show* setters
    // change a control only when it shows something else; a control whose
    // page is not built yet (nullptr) keeps the value for when it is.
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnIdleAfterStart(wxIdleEvent& event);
    void BuildControlOnce(std::size_t index);  // index in layout::Controls()
    void BuildPage(wxWindow* page);
    void ShowText(wxWindow* control, int id, const wxString& text);  // label, or a field's value
    void ShowSelection(wxChoice* choice, int id, int index);
    void ShowEnabled(wxWindow* control, int id, bool enabled);
    int ShownSwitchFunction(int sw) const;
    void ShowPendingLook(wxWindow* control);  // what was kept for it, once built

    // Device link
    void FirstActivation();
    void HIDInit();
    void ShowBoardList();
    void ShowTitleAndBoard();            // in the title and the board list's tooltip
    void ReadFeatureReports();
    void ShutDown();

    // Key slots
    void SlotButtonClicked(int slot);
    void UpdateArrays(std::uint8_t modifierBits, std::uint8_t virtualKey, const std::string& label);
    std::string GetKeyInfo(int index) const;  // index 0-based: slot - 1
    void DisableButtons();
    void EnableButtons();
    void SetSlotUsable(int slot, bool usable);
    void ArmSlot(int slot);
    void CancelArming();  // the armed slot, if any, shows its key stroke again
    void LabelSlot(int slot, const wxString& label);
    void ShowSlotLabel(int slot, const wxString& label);
    void OnContextMenu(wxContextMenuEvent& event);
    int SlotOf(const wxObject* window) const;  // 0: not a slot button
    bool OpensSlotMenu(const wxKeyEvent& event) const;
    void OpenSlotMenu(int slot);
    void StoreKeyStroke(int slot, KeyStroke stroke);
    bool KeyPressBelongsToCapture() const;

    // Inputs.  A row's refresh first decides which of its slot buttons are
    // usable, then applies that; the whole-window refresh decides for every
    // row and applies once (see ApplySlotUsability).
    using SlotUsability = std::array<std::optional<bool>, kSlotCount>;  // by slot - 1; nothing: untouched
    void ModuleFunctionPicked(int module);
    void RatioPicked(int module);
    void UpdateModuleRow(int module);
    void PlanModuleRow(int module, SlotUsability& slots);
    void SwitchFunctionPicked(int sw);
    void UpdateSwitchRow(int sw);
    void PlanSwitchRow(int sw, SlotUsability& slots);
    void ApplySlotUsability(const SlotUsability& slots);

    // Parameters
    struct TimingField {
        wxTextCtrl* control;
        std::size_t byte;
        const char* problem;  // the status text while the field holds what the byte cannot take
    };
    std::array<TimingField, 2> TimingFields() const;
    bool TimingFieldValid(const TimingField& field, const wxString& text) const;
    void TimingTyped(wxTextCtrl* control, const wxString& text);
    void ShowTimingFields();
    void ShowKeySetLook(bool hidMacros, const char* label);
    void FitKeySetButton();

    void SetStatus(const char* text);

    // The key tester takes every key stroke while its page is shown.
    bool TestPageTakes(const wxKeyEvent& event);
    // A page change disarms the armed slot and starts a fresh key test.
    void OnPageChanged(wxBookCtrlEvent& event);
    // Trust: backed-up and verified writes, unwritten changes, undo
    bool WriteToBoard();
    bool ConfirmTargetBoard();
    void NoteImageChange();
    void StartHistoryAfresh();
    void ImageCameFromBoard();
    bool MayDropChanges();
    bool MayClose();
    bool UndoOrRedo(const wxKeyEvent& event);
    const char* TimingProblem() const;

    ConfigImage image_;
    BoardLink link_;
    FileDialogs* dialogs_;
    std::unique_ptr<FileDialogs> ownDialogs_;
    Questions* questions_;
    std::unique_ptr<Questions> ownQuestions_;
    const BackupStore* backups_;
    std::unique_ptr<BackupStore> ownBackups_;
    UnsavedChanges changes_;
    EditHistory history_;
    ConfigImage shownImage_;  // the image as the last event left it
    // What the title and the board list's tooltip were last made of: they
    // are looked at after every event the frame handles.
    struct TitleSource {
        std::string board, changes;
        bool boardList = false;
        bool operator==(const TitleSource& other) const {
            return board == other.board && changes == other.changes && boardList == other.boardList;
        }
    };
    std::optional<TitleSource> titleSource_;
    int eventDepth_ = 0;
    SlotQuestions* slotQuestions_;
    ToolkitSlotQuestions toolkitSlotQuestions_;

    unsigned char InitFlag = 0;
    SlotArming KeyButton;  // the armed slot (1..64, 0 for none) and the key it just took
    wxString armedSlotLabel_;  // what the armed slot shows again once disarmed

    // Controls, owned by their parents.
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

    // What the controls of pages not built yet are to show, by window ID.
    struct PendingLook {
        std::optional<wxString> text;
        std::optional<int> selection;
        std::optional<bool> enabled;
    };
    std::map<int, PendingLook> pendingLooks_;
    std::vector<bool> builtControls_ = std::vector<bool>(layout::Controls().size());  // by table index
    std::size_t nextIdleBuild_ = 0;  // the table index the idle building looks at next
    bool buildWhenIdle_ = true;
    bool startedIdle_ = false;  // the first idle event, which ends the start, has come
    bool iconSet_ = false;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace velkor
