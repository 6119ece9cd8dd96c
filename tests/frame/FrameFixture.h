// A real main window on simulated boards and scripted file dialogs.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestImage.h"
#include "device/simulated/SimulatedPlatform.h"
#include "frame/pages/TestPage.h"
#include "frame/VelkorFrm.h"

namespace velkor::test {

// Answers the file dialogs from a queue: a path, or nothing for Cancel.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::deque<std::optional<wxString>> saveAnswers;
    std::deque<std::optional<wxString>> openAnswers;
    std::vector<wxString> proposedNames;

    std::optional<wxString> AskSavePath(const wxString& proposedName) override;
    std::optional<wxString> AskOpenPath() override;
};

// Answers the window's questions from queues; once a queue is empty, with
// the answer that goes on as if nobody had asked (Discard, Yes).  Every
// question asked is kept, for the tests that expect none or a certain one.
class ScriptedQuestions : public Questions {
public:
    std::deque<CloseAnswer> closeAnswers;
    std::deque<bool> discardAnswers;
    std::deque<bool> noBackupAnswers;
    std::deque<bool> otherBoardAnswers;
    std::vector<std::string> asked;  // "close", "discard: QUESTION", "no backup", "other board A1 -> B2"
    // What the window told, not asked: "write failed: REASON; backup: PATH".
    std::vector<std::string> told;

    CloseAnswer AskBeforeClose() override;
    bool AskDiscardChanges(const wxString& question) override;
    bool AskWriteWithoutBackup() override;
    bool AskWriteToOtherBoard(const wxString& shownBoard, const wxString& targetBoard) override;
    void TellWriteFailed(const wxString& reason, const wxString& backupPath) override;
};

// Answers the slot menu and the key chooser from queues, and notes what the
// menu offered.
class ScriptedSlotQuestions : public SlotQuestions {
public:
    std::deque<std::optional<SlotAction>> actions;
    std::deque<std::optional<KeyStroke>> keyStrokes;
    std::vector<bool> menuOfferedCancel;
    std::vector<wxString> chooserTitles;

    std::optional<SlotAction> AskSlotAction(wxWindow* slotButton, bool armed) override;
    std::optional<KeyStroke> AskKeyStroke(wxWindow* parent, const wxString& slotName, KeyStroke current) override;
};

// A key press as wxGTK reports it under X11.
struct SyntheticKey {
    int keyCode;                 // the toolkit's key code: 'A', WXK_F1, WXK_SHIFT ...
    unsigned x11Keycode;         // the hardware keycode: the evdev code + 8
    int modifiers = wxMOD_NONE;  // wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT held
    bool autoRepeat = false;
};

// An input's choices, built first if their page was not yet.
wxChoice* ModuleFunctionChoice(VelkorFrm& frame, int module);
wxChoice* RatioChoice(VelkorFrm& frame, int module);
wxChoice* SwitchFunctionChoice(VelkorFrm& frame, int sw);

// What the window shows, control by control ("slot 3" -> "' A' enabled
// (240,200,200)"), to tell what an action changed.
using WindowState = std::map<std::string, std::string>;

// One line for each control that shows something else in actual.
std::string DescribeChanges(const WindowState& expected, const WindowState& actual);

// Each of the Test page's counters has room for its longest text, four
// digits of count and two of rate ("Mod 1: 9999, 99/s").
void ExpectCountersHoldTheirWidestText(const TestPage& tester);

// A board memory that neither another seed nor the window's defaults share:
// module 1 "Dual Encoder" at "1:3", switch 17 "Pushbutton", length 20 + seed,
// space 30 + seed, firmware 15.seed, every slot used, and byte 50 (which never
// travels) set.
ConfigImage SampleBoardMemory(std::uint8_t seed);
// The image a read of a board with this memory gives: bytes 48..63 stay 0.
ConfigImage AsFetchedFrom(ConfigImage memory);
// Report IDs of a device's gets or sends, in the order it received them.
std::vector<std::uint8_t> RequestedReportIds(const SimulatedPlatform& platform, SimulatedPlatform::DeviceId device,
                                             SimulatedPlatform::RequestKind kind);

class FrameTest : public testing::Test {
protected:
    ~FrameTest() override;

    // Builds the frame (after the boards were plugged) without activating it.
    VelkorFrm& Build();
    // Builds, shows and runs the first activation.
    VelkorFrm& Start();

    // Events as the toolkit delivers them.
    void Activate(bool active = true);
    void Click(wxButton* button);
    void Click(int buttonId);
    void Pick(wxChoice* choice, int index);
    void TypeInto(int textId, const wxString& text);  // a whole value, ended with Enter
    void ShowPage(int index);  // the user picks a notebook tab, 0 first
    wxWindow* Find(int id) const;
    wxButton* Button(int id) const;
    wxString Status() const { return frame->StatusText(); }

    // A board of the board IDs at /dev/hidrawN.
    SimulatedPlatform::DeviceId PlugBoard(int n, const std::string& serial, const ConfigImage& memory = {});

    wxChoice* Choice(int id) const;
    // The value of a text control, the label of any other control.
    wxString ShownText(int id) const;
    // The entries of the board list, top to bottom.
    std::vector<wxString> ListedBoards() const;
    // What every control of the window shows, keyed by "name/id": label or
    // value, selection and items, enabled state, background colour.
    std::map<wxString, wxString> ControlStates() const;
    static std::string MakeBackupFolder();
    // Ends the frame as the destructor would (finishing a close, or deleting
    // a frame that was never closed), so that a test can build another.
    void DiscardFrame();

    // Sends a key press to the frame the way the toolkit does, through the
    // char hook; true when the frame let it go on to the focused control.
    // As on a keyboard, a press that is not a repeat first releases the key
    // pressed before it.
    bool PressKey(const SyntheticKey& key);
    void ReleaseKey(int keyCode);
    // Raises the frame and gives window the focus; false when the display
    // would not hand it over within two seconds.
    bool FocusOn(wxWindow* window);
    WindowState CaptureWindowState() const;
    // The user reads a board that holds memory: it is plugged (the board of
    // an earlier call unplugged), found with Refresh and read with Read.
    SimulatedPlatform::DeviceId ReadBoardHolding(const ConfigImage& memory, const std::string& serial = "VKREAD");

    SimulatedPlatform platform;
    ScriptedFileDialogs dialogs;
    ScriptedQuestions questions;
    // Backups go to a folder of the test's own, never to the user's.
    std::string backupFolder = MakeBackupFolder();
    BackupStore backups{backupFolder};
    ScriptedSlotQuestions slotQuestions;
    VelkorFrm* frame = nullptr;

private:
    std::optional<SimulatedPlatform::DeviceId> boardRead_;
    std::optional<int> heldKey_;
    int boardsReadCount_ = 0;
};

}  // namespace velkor::test
