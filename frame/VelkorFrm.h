// The main window: the pages built from the layout table, the event table,
// and the handlers, which change the configuration image and the window's
// state; what every page shows is computed from those two (PageLooks) and
// written to its widgets, never read back from them.
//
// Names fixed by the window's design: a handler is named after its
// control's window name and the event (WxButton1Click, WxChoice33Selected,
// WxEdit1Updated, SelectionSelected), and so are the helpers HIDInit,
// ReadFeatureReports, UpdateButtons, UpdateArrays, UpdateSelection1 to
// UpdateSelection24, and the state InitFlag and KeyButton.  The controls'
// members live in the pages that own them, under their window names.
#pragma once

#include <wx/frame.h>

#include <optional>
#include <string>

#include "device/BoardLink.h"
#include "frame/BoardPlugging.h"
#include "frame/ControlFamilies.h"
#include "frame/KeyStroke.h"
#include "frame/LayoutInUse.h"
#include "frame/LazyPages.h"
#include "frame/NotebookPages.h"
#include "frame/SlotArming.h"
#include "frame/StatusLine.h"
#include "frame/WindowServices.h"
#include "frame/WindowWords.h"
#include "frame/edits/EditTracker.h"
#include "frame/looks/PageLooks.h"
#include "frame/looks/SlotSearch.h"
#include "frame/looks/WindowState.h"
#include "frame/pages/CommandRow.h"
#include "frame/pages/InputRows.h"
#include "frame/pages/ParameterFields.h"
#include "frame/pages/SlotButtons.h"
#include "model/Annotations.h"
#include "model/ConfigImage.h"
#include "sheet/Sheet.h"

class wxBookCtrlEvent;
class wxButton;
class wxChoice;
class wxContextMenuEvent;

namespace velkor {

class FindDialog;
class NamesPage;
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
    // Shows the whole configuration image anew.
    void UpdateButtons();

    // For tests and benchmarks.  Asking for a control of a page not built
    // yet builds its page; BuildAllPages builds them all, for what needs the
    // whole window at once (the accessibility tree, a look at every control).
    ConfigImage& Image() { return image_; }
    Annotations& Notes() { return notes_; }
    const BoardLink& Link() const { return link_; }
    int ArmedSlot() const { return KeyButton.Armed(); }
    bool Initialised() const { return InitFlag != 0; }
    bool HasUnwrittenChanges() const { return edits_.HasUnwrittenChanges(Shown()); }
    wxString StatusText() const { return status_.Text(); }
    TestPage* KeyTester() const { return book_.Tester(); }
    void BuildHiddenPagesWhenIdle(bool build) { pages_.BuildWhenIdle(build); }
    void BuildAllPages() { pages_.BuildAllPages(); }
    wxWindow* Control(int id);
    wxButton* SlotButton(int slot);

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
    void PrintSheetClick(wxCommandEvent& event);   // Print…
    void ExportSheetClick(wxCommandEvent& event);  // Export sheet…
    void SelectionSelected(wxCommandEvent& event);
    void WxButton71Click(wxCommandEvent& event);  // key set
    void WxButton72Click(wxCommandEvent& event);  // overrun
    void CheckStrokesClick(wxCommandEvent& event);  // the list of strokes that may not arrive
    void WxEdit1Updated(wxCommandEvent& event);   // length
    void WxEdit2Updated(wxCommandEvent& event);   // space
    void OnShortcut(wxCommandEvent& event);       // a command's key: clicks its button
    void OnContextMenu(wxContextMenuEvent& event);  // a slot's menu
    void OnPageChanged(wxBookCtrlEvent& event);   // disarms the armed slot, starts a fresh key test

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
    // The window's life, and its looks.
    void FirstActivation();
    bool MayClose();
    void ShutDown();
    void SetStatus(const wxString& text);
    void ShowLooks();  // every page from the image and the state, where it changed
    StrokeCheck CheckShownStrokes() const;
    wxString WithStrokesLeft(const wxString& status) const;  // a Read's or a Load's status, and how many may not arrive  // the strokes of what the window shows that may not reach the program

    // Construction from the layout table.
    void CreateGUIControls();
    wxWindow* BuildControl(const layout::Control& control);  // every control, whenever it is built

    // The boards, the board list and the title.
    void HIDInit();
    void EnableBoardButtons();
    void ShowTitleAndBoard();  // the image's source in the title, the board in use in the list's tooltip
    bool ReadFeatureReports();  // true when the whole image came
    void BoardsChanged();       // the watcher's news: see BoardPlugging
    bool AdoptListedBoard();    // none in use, none lost: the one discovery would take

    // The sheet of what the window shows, in its words.
    sheet::Sheet MakeSheet() const;

    // Write: backed up, sent, read back.
    bool WriteToBoard();
    bool ConfirmTargetBoard();

    // Edits: undo, and what a change of source would drop.
    void StartHistoryAfresh();
    ImageOrigin BoardInUse() const;
    bool MayDropChanges(const wxString& question);  // asks it only when there is something to drop
    bool UndoOrRedo(const wxKeyEvent& event);

    // Arming, the one way a stroke goes into a slot, the slot menu.
    void SlotButtonClicked(int slot);
    void ArmSlot(int slot);
    void CancelArming();  // the armed slot, if any, shows its key stroke again
    void UpdateArrays(KeyStroke stroke);  // the armed slot takes the key just pressed
    void StoreKeyStroke(int slot, KeyStroke stroke);
    void OpenSlotMenu(int slot);
    // The Names page and Find (VelkorFrmNames.cpp).
    void AdoptNamesPage(NamesPage* page);
    // Stores text as the target's name or note, or says why not.
    void StoreAnnotation(const AnnotationTarget& target, const std::string& text);
    void OpenFind();
    void FindQueryChanged(const std::string& query);
    void FindStep(bool forward);
    void FindClosed();
    void ShowFound();
    bool KeyPressBelongsToCapture() const;

    // What the user picks and types.
    void FunctionPicked(int input);  // module 1..8 or switch 17..32
    void RatioPicked(int module);
    void TimingTyped(TimingField field, const wxString& text);
    bool RefusedForTiming(bool showTheField);  // a field holds what its byte cannot take: says so

    ConfigImage image_;
    // What the user said the image means; kept with it in files and per
    // board, never sent to a board.
    Annotations notes_;
    AnnotatedImage Shown() const { return {image_, notes_}; }
    BoardLink link_;
    BoardPlugging plugging_{link_};
    WindowServices services_;
    EditTracker edits_;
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
    bool startingUp_ = false;  // inside the first activation, whose looks hold back the marks
    SlotArming KeyButton;  // the armed slot (1..64, 0 for none) and the key it just took
    WindowState state_;
    WindowWords words_;
    PageLooks looks_;          // what the pages show now; a page built late takes its part
    LayoutWatch layoutWatch_;  // the slots say again what they type after a layout switch

    // The pages, which own their controls.
    StatusLine status_;
    NotebookPages book_{this};
    FindDialog* findDialog_ = nullptr;  // made on first use; the frame owns it
    FindProgress finding_;
    CommandRow commands_;
    SlotButtons slots_;
    InputRows inputs_;
    ParameterFields parameters_{[this] { edits_.CloseTyping(); }};
    LazyPages pages_;  // last: it builds the controls above

    wxDECLARE_EVENT_TABLE();
};

}  // namespace velkor
