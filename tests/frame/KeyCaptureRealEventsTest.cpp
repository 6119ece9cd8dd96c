// Key capture with real key events through the X server, the way a user's
// keyboard reaches the window: what the toolkit reports must give the same
// key strokes as on Windows, and the keys must not act on the focused button.
#include <wx/notebook.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cctype>
#include <functional>
#include <string>

#include "FrameFixture.h"
#include "KeyLabelRows.h"
#include "frame/Shortcuts.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

const wxColour kNotArmed(255, 255, 255);

// Events travel through the X server; two seconds is plenty for one.
constexpr long kPatienceMs = 2000;
// A button activated by Return or space reports its click on the key's
// release or after a short timeout; wait that long before saying it did not.
constexpr long kSettleMs = 400;

bool WaitUntil(const std::function<bool()>& arrived, long patienceMs = kPatienceMs) {
    const wxStopWatch clock;
    while (!arrived()) {
        if (clock.Time() > patienceMs) return false;
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

void Settle() { WaitUntil([] { return false; }, kSettleMs); }

class KeyCaptureRealEventsTest : public FrameTest {
protected:
    void SetUp() override {
        Start();
        frame->Raise();  // with no window manager the keys go to the window under the pointer
        Settle();
    }

    // A real click on the slot's button: it arms the slot and takes the focus.
    bool ArmWithRealClick(int slot) {
        wxButton* button = frame->SlotButton(slot);
        simulator.MouseMove(button->GetScreenPosition() + wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
        wxYield();
        simulator.MouseClick();
        return WaitUntil([&] { return frame->ArmedSlot() == slot && wxWindow::FindFocus() == button; });
    }

    wxUIActionSimulator simulator;
};

// The key stroke a key stores; its slot then shows the label the key-label rows give it.
struct RealKeyCase {
    const char* what;
    int key;        // as wxUIActionSimulator::Char takes it
    int modifiers;  // pressed by the simulator around the key
    std::uint8_t modifierBits;
    std::uint8_t usage;
};

// Xvfb's keymap is a US one: '\' is the key that UK keyboards label #~.
const RealKeyCase kRealKeys[] = {
    {"a letter", 'a', wxMOD_NONE, 0, 0x04},
    {"the same letter again, into the next slot", 'a', wxMOD_NONE, 0, 0x04},
    {"Shift and a letter", 'a', wxMOD_SHIFT, 2, 0x04},
    {"Shift and 3 (# on this layout)", '#', wxMOD_SHIFT, 2, 0x20},
    {"Ctrl, Shift and F1", WXK_F1, wxMOD_CONTROL | wxMOD_SHIFT, 3, 0x3A},
    {"Alt and Left", WXK_LEFT, wxMOD_ALT, 4, 0x50},
    {"Ctrl, Alt and End", WXK_END, wxMOD_CONTROL | wxMOD_ALT, 5, 0x4D},
    {"Return, which would click the button", WXK_RETURN, wxMOD_NONE, 0, 0x28},
    {"space, which would click the button", ' ', wxMOD_NONE, 0, 0x2C},
    {"Tab, which would move the focus", WXK_TAB, wxMOD_NONE, 0, 0x2B},
    {"Shift and Tab", WXK_TAB, wxMOD_SHIFT, 2, 0x2B},
    {"Escape", WXK_ESCAPE, wxMOD_NONE, 0, 0x29},
    {"Backspace", WXK_BACK, wxMOD_NONE, 0, 0x2A},
    {"keypad multiply", WXK_NUMPAD_MULTIPLY, wxMOD_NONE, 0, 0x55},
    {"the key by Enter", '\\', wxMOD_NONE, 0, 0x32},
    {"F12", WXK_F12, wxMOD_NONE, 0, 0x45},
};

TEST_F(KeyCaptureRealEventsTest, KeyPressedOnTheArmedSlotsButtonIsCapturedAndGoesNoFurther) {
    if (!ArmWithRealClick(1)) GTEST_SKIP() << "real pointer events do not reach the window on this display";
    Click(frame->SlotButton(1));  // disarm; the table arms each slot itself
    for (std::size_t i = 0; i < std::size(kRealKeys); ++i) {
        const RealKeyCase& c = kRealKeys[i];
        SCOPED_TRACE(c.what);
        const int slot = 1 + static_cast<int>(i);  // all on the page in view
        wxButton* button = frame->SlotButton(slot);
        ASSERT_TRUE(ArmWithRealClick(slot));
        const ConfigImage before = frame->Image();
        ConfigImage expected = before;
        expected.Modifier[static_cast<std::size_t>(slot - 1)] = c.modifierBits;
        expected.UsageID[static_cast<std::size_t>(slot - 1)] = c.usage;

        simulator.Char(c.key, c.modifiers);
        if (!WaitUntil([&] { return frame->Image() != before || frame->ArmedSlot() != slot; })) {
            if (i == 0) GTEST_SKIP() << "real key events do not reach the window on this display";
            ADD_FAILURE() << "the key press never reached the window";
            Click(button);
            continue;
        }
        Settle();

        EXPECT_TRUE(frame->Image() == expected);
        EXPECT_EQ(button->GetLabel(), KeyLabelOf(c.modifierBits, c.usage));
        EXPECT_EQ(frame->ArmedSlot(), 0) << "the key clicked the button and armed the slot again";
        EXPECT_EQ(button->GetBackgroundColour(), kNotArmed);
        EXPECT_EQ(wxWindow::FindFocus(), button) << "the key moved the focus";
    }
}

TEST_F(KeyCaptureRealEventsTest, WithNoSlotArmedKeysWorkAsUsual) {
    // A keyboard-only user arms a slot with space on its focused button.
    wxButton* button = frame->SlotButton(10);
    ASSERT_TRUE(FocusOn(button));
    simulator.Char(' ');
    if (!WaitUntil([&] { return frame->ArmedSlot() == 10; }))
        GTEST_SKIP() << "real key events do not reach the window on this display";
    Settle();
    EXPECT_EQ(frame->ArmedSlot(), 10) << "the release of space must not capture or disarm";

    simulator.Char('b');
    ASSERT_TRUE(WaitUntil([&] { return frame->ArmedSlot() == 0; }));
    EXPECT_EQ(frame->Image().UsageID[9], 0x05);

    // Disarmed, Tab moves on to the next control as usual.
    simulator.Char(WXK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() != button; })) << "Tab did not move the focus";
    EXPECT_EQ(frame->Image().UsageID[9], 0x05);
}

TEST_F(KeyCaptureRealEventsTest, TypingIntoAFieldWhileASlotIsArmedCapturesNothing) {
    if (!ArmWithRealClick(3)) GTEST_SKIP() << "real pointer events do not reach the window on this display";
    auto* length = wxDynamicCast(Find(ids::WxEdit1), wxTextCtrl);
    ASSERT_TRUE(FocusOn(length));
    length->SetValue("");
    const ConfigImage before = frame->Image();

    simulator.Text("42");
    if (!WaitUntil([&] { return length->GetValue() == "42"; }))
        GTEST_SKIP() << "real key events do not reach the window on this display";

    EXPECT_EQ(frame->Image().Configuration[ConfigByte::Length], 42);
    EXPECT_TRUE(frame->Image().Modifier == before.Modifier && frame->Image().UsageID == before.UsageID);
    EXPECT_EQ(frame->ArmedSlot(), 0) << "showing the field's page disarms the slot";
}

// Each shortcut clicks its command's button; while a slot is armed the same
// keys are the slot's, and no command runs.
TEST_F(KeyCaptureRealEventsTest, ShortcutsClickTheirButtonsButNotWhileASlotIsArmed) {
    PlugBoard(0, "VK1");
    Click(ids::WxButton5);  // Read and Write need a board
    std::vector<int> clicked;
    for (const Shortcut& shortcut : Shortcuts())  // the command itself does not run: the click stops at its button
        Button(shortcut.buttonId)->Bind(wxEVT_BUTTON, [&clicked](wxCommandEvent& event) { clicked.push_back(event.GetId()); });
    const auto press = [this](const Shortcut& shortcut) {
        const int key = shortcut.keyCode < 128 ? std::tolower(shortcut.keyCode) : shortcut.keyCode;  // a letter without Shift
        simulator.Char(key, shortcut.modifiers == wxACCEL_CTRL ? wxMOD_CONTROL : wxMOD_NONE);
    };
    ASSERT_TRUE(FocusOn(Find(ids::Selection)));
    for (const Shortcut& shortcut : Shortcuts()) {
        SCOPED_TRACE(KeysOf(shortcut).utf8_string());
        clicked.clear();
        press(shortcut);
        if (!WaitUntil([&] { return !clicked.empty(); }) && shortcut.buttonId == Shortcuts().front().buttonId)
            GTEST_SKIP() << "real key events do not reach the window on this display";
        EXPECT_EQ(clicked, std::vector<int>{shortcut.buttonId});
    }

    if (!ArmWithRealClick(1)) GTEST_SKIP() << "real pointer events do not reach the window on this display";
    clicked.clear();
    press(Shortcuts().front());  // F5
    ASSERT_TRUE(WaitUntil([&] { return frame->ArmedSlot() == 0; }));
    Settle();
    EXPECT_EQ(frame->Image().UsageID[0], 0x3E) << "F5 went to the slot";
    // With the focus on a field of the page in view, the armed slot's keys
    // are the field's; a shortcut still does nothing.
    ASSERT_TRUE(ArmWithRealClick(2));
    ASSERT_TRUE(FocusOn(RatioChoice(*frame, 1)));
    for (const Shortcut& shortcut : Shortcuts()) press(shortcut);
    Settle();
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(frame->ArmedSlot(), 2);
}

// A page key takes the focus into the page it shows, where a screen reader
// names the page and the control; on the Test page, where every key is a
// stroke, to its tab.
TEST_F(KeyCaptureRealEventsTest, PageKeysTakeTheFocusToThePageTheyShow) {
    ASSERT_TRUE(FocusOn(Find(ids::Selection)));
    const SyntheticKey next{WXK_PAGEDOWN, 109 + 8, wxMOD_CONTROL}, previous{WXK_PAGEUP, 104 + 8, wxMOD_CONTROL};
    const std::pair<SyntheticKey, wxWindow*> kSteps[] = {
        {next, SwitchFunctionChoice(*frame, 17)}, {next, Find(ids::WxEdit1)},         {next, Find(ids::Notebook)},
        {next, Find(ids::NamesTitle)},            {next, RatioChoice(*frame, 1)},     {previous, Find(ids::NamesTitle)},
        {previous, Find(ids::Notebook)},          {previous, Find(ids::WxEdit1)},
    };
    for (const auto& [key, focus] : kSteps) {
        SCOPED_TRACE(focus->GetName());
        PressKey(key);
        EXPECT_TRUE(WaitUntil([focus = focus] { return wxWindow::FindFocus() == focus; }))
            << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : wxString("nothing"));
    }
}

// Refresh renews the board list the focus is on; the keys go on working.
TEST_F(KeyCaptureRealEventsTest, ShortcutsGoOnWorkingAfterRefreshRenewsTheList) {
    PlugBoard(0, "VK1");
    ASSERT_TRUE(FocusOn(Find(ids::Selection)));
    simulator.Char(WXK_F5);
    if (!WaitUntil([&] { return Status() == " 1 device present"; })) GTEST_SKIP() << "real key events do not reach the window on this display";
    Settle();
    simulator.Char(WXK_F8);
    EXPECT_TRUE(WaitUntil([&] { return Status() == " Configuration upload complete"; })) << Status();
}

// Tab walks the top row as it reads, left to right.
TEST_F(KeyCaptureRealEventsTest, TabWalksTheTopRowLeftToRight) {
    PlugBoard(0, "VK1");
    Click(ids::WxButton5);  // Read and Write need a board
    ASSERT_TRUE(FocusOn(Find(ids::WxButton5)));
    std::vector<int> walked;
    for (int i = 0; i < 5; ++i) {
        const wxWindow* from = wxWindow::FindFocus();
        simulator.Char(WXK_TAB);
        if (!WaitUntil([&] { return wxWindow::FindFocus() != from; })) {
            if (i == 0) GTEST_SKIP() << "real key events do not reach the window on this display";
            break;
        }
        walked.push_back(wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);
    }
    EXPECT_EQ(walked, (std::vector<int>{ids::WxButton3, ids::WxButton1, ids::WxButton2, ids::WxButton6, ids::WxButton4}));
}

// The keyboard starts on a control, and the page keys work from wherever it
// is: the command row, a slot, and the Test page, which takes every other key.
TEST_F(KeyCaptureRealEventsTest, PageKeysTurnThePagesFromEveryRow) {
    EXPECT_TRUE(WaitUntil([] { return wxWindow::FindFocus() != nullptr; }));
    const wxWindow* focus = wxWindow::FindFocus();
    EXPECT_EQ(focus, Find(ids::Selection)) << "the first control the keyboard walks has the focus at start, not "
                                           << (focus ? focus->GetName() + " " + focus->GetClassInfo()->GetClassName() : "none");
    auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
    const int pages = static_cast<int>(notebook->GetPageCount());
    struct Case {
        const char* from;
        std::function<wxWindow*()> control;
        int key;
        int modifiers;
        int step;
    };
    const Case kCases[] = {
        {"Read", [&] { return Find(ids::WxButton3); }, WXK_PAGEDOWN, wxMOD_CONTROL, 1},
        {"Exit", [&] { return Find(ids::WxButton4); }, WXK_PAGEUP, wxMOD_CONTROL, -1},
        {"a slot", [&] { return static_cast<wxWindow*>(frame->SlotButton(9)); }, WXK_TAB, wxMOD_CONTROL, 1},
        {"a slot, backwards", [&] { return static_cast<wxWindow*>(frame->SlotButton(9)); }, WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, -1},
        {"a text field", [&] { return Find(ids::WxEdit1); }, WXK_PAGEDOWN, wxMOD_CONTROL, 1},
        {"the Test page", [&] { return Find(ids::TestPage); }, WXK_PAGEDOWN, wxMOD_CONTROL, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.from);
        wxWindow* control = c.control();
        if (!FocusOn(control) && c.step == 1 && control != Find(ids::TestPage)) GTEST_SKIP() << "the display would not give the focus";
        const int before = notebook->GetSelection();
        simulator.Char(c.key, c.modifiers);
        const int expected = (before + c.step + pages) % pages;
        EXPECT_TRUE(WaitUntil([&] { return notebook->GetSelection() == expected; })) << "still page " << notebook->GetSelection();
        Settle();
        EXPECT_EQ(notebook->GetSelection(), expected) << "one page per key";
        EXPECT_NE(wxWindow::FindFocus(), Find(ids::WxButton71)) << "the focus stays off the key-set button";
    }
    // Page after page, wherever each page change leaves the focus.
    ASSERT_TRUE(FocusOn(frame->SlotButton(1)));
    for (int press = 1; press <= pages; ++press) {
        SCOPED_TRACE(press);
        simulator.Char(WXK_PAGEDOWN, wxMOD_CONTROL);
        EXPECT_TRUE(WaitUntil([&] { return notebook->GetSelection() == press % pages; }))
            << "page " << notebook->GetSelection() << ", focus on "
            << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : wxString("nothing"));
        Settle();
    }
}

}  // namespace
}  // namespace velkor::test
