// Arming a key slot, capturing a key stroke into it, and the labels and
// colours of the slot buttons.  Key presses are synthetic char-hook events
// carrying what wxGTK reports under X11; KeyCaptureRealEventsTest sends real ones.
#include <wx/textctrl.h>

#include <algorithm>
#include <set>
#include <string>

#include "FrameFixture.h"
#include "KeyLabelRows.h"
#include "frame/Accessibility.h"
#include "frame/KeyChooser.h"
#include "frame/VelkorIds.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace velkor::test {
namespace {

const wxColour kArmed(240, 200, 200);
const wxColour kNotArmed(255, 255, 255);

// X hardware keycodes: the evdev code + 8.
constexpr unsigned kX11A = 30 + 8;
constexpr unsigned kX11B = 48 + 8;
constexpr unsigned kX11Q = 16 + 8;
constexpr unsigned kX11Tab = 15 + 8;
constexpr unsigned kX11Enter = 28 + 8;
constexpr unsigned kX11LeftCtrl = 29 + 8;
constexpr unsigned kX11LeftShift = 42 + 8;
constexpr unsigned kX11RightShift = 54 + 8;
constexpr unsigned kX11LeftAlt = 56 + 8;
constexpr unsigned kX11F1 = 59 + 8;
constexpr unsigned kX11Keypad1 = 79 + 8;
constexpr unsigned kX11KeypadPoint = 83 + 8;
constexpr unsigned kX11KeypadEnter = 96 + 8;
constexpr unsigned kX11RightCtrl = 97 + 8;
constexpr unsigned kX11PrintScreen = 99 + 8;
constexpr unsigned kX11AltGr = 100 + 8;
constexpr unsigned kX11Right = 106 + 8;
constexpr unsigned kX11LeftSuper = 125 + 8;

constexpr int kCtrl = wxMOD_CONTROL;
constexpr int kShift = wxMOD_SHIFT;
constexpr int kAlt = wxMOD_ALT;

class SlotCaptureTest : public FrameTest {
protected:
    // The user clicks the slot's button, which takes the keyboard focus.
    void Arm(int slot) {
        ASSERT_TRUE(FocusOn(frame->SlotButton(slot))) << "the display does not hand the focus to slot " << slot;
        Click(frame->SlotButton(slot));
        ASSERT_EQ(frame->ArmedSlot(), slot);
    }

    // A board whose module 1 uses slot 1, which holds ctl+C.
    void StartWithCtrlCInSlotOne() {
        PlugBoard(0, "VK1", TestImage().ModuleFunction(1, 2).Slot(1, ModifierBit::Ctrl, 0x06));
        Start();
    }

    // Only the armed slot's button may look armed.
    void ExpectOnlyArmedSlotLooksArmed() {
        for (int slot = 1; slot <= kSlotCount; ++slot)
            EXPECT_EQ(frame->SlotButton(slot)->GetBackgroundColour() == kArmed, slot == frame->ArmedSlot()) << "slot " << slot;
    }
};

// What the key stroke stores; the slot then shows the label the key-label rows give it.
struct CaptureCase {
    const char* what;
    SyntheticKey key;
    std::uint8_t modifierBits;
    std::uint8_t usage;
};

const CaptureCase kCaptures[] = {
    {"a letter", {'A', kX11A}, 0, 0x04},
    {"Ctrl", {'A', kX11A, kCtrl}, 1, 0x04},
    {"Shift", {'A', kX11A, kShift}, 2, 0x04},
    {"Ctrl and Shift", {WXK_F1, kX11F1, kCtrl | kShift}, 3, 0x3A},
    {"Alt", {'A', kX11A, kAlt}, 4, 0x04},
    {"Ctrl and Alt", {WXK_TAB, kX11Tab, kCtrl | kAlt}, 5, 0x2B},
    {"Alt and Shift", {'A', kX11A, kAlt | kShift}, 6, 0x04},
    {"all three", {WXK_RIGHT, kX11Right, kShift | kAlt | kCtrl}, 7, 0x4F},
    {"a key without usage: Super", {WXK_WINDOWS_LEFT, kX11LeftSuper, kCtrl}, 1, 0},
    // GTK may report Super as Alt; the physical key decides, so it is captured.
    {"Super reported as Alt", {WXK_ALT, kX11LeftSuper}, 0, 0},
    {"Print Screen", {WXK_PRINT, kX11PrintScreen, kShift}, 2, 0},
    {"the key at A in another layout", {'Q', kX11A}, 0, 0x04},
    {"keypad 1 with NumLock off", {WXK_NUMPAD_END, kX11Keypad1}, 0, 0x4D},
    {"keypad 1 with NumLock on", {WXK_NUMPAD1, kX11Keypad1}, 0, 0x59},
    {"keypad point with NumLock off", {WXK_NUMPAD_DELETE, kX11KeypadPoint}, 0, 0x4C},
    {"keypad point with NumLock on", {WXK_NUMPAD_DECIMAL, kX11KeypadPoint}, 0, 0x63},
    // A layout with a decimal comma reports the same key as the separator.
    {"keypad point with NumLock on, German layout", {WXK_NUMPAD_SEPARATOR, kX11KeypadPoint}, 0, 0x63},
    {"Enter", {WXK_RETURN, kX11Enter}, 0, 0x28},
    {"keypad Enter", {WXK_NUMPAD_ENTER, kX11KeypadEnter}, 0, 0x28},
    {"a hardware code no key has", {WXK_NONE, 255, kAlt}, 4, 0},
    {"a hardware code beyond X's", {WXK_NONE, 70000}, 0, 0},
};

TEST_F(SlotCaptureTest, CaptureStoresTheKeyAndModifiersAndRelabelsTheSlot) {
    Start();
    std::vector<std::pair<int, std::string>> captured;
    for (std::size_t i = 0; i < std::size(kCaptures); ++i) {
        const CaptureCase& c = kCaptures[i];
        SCOPED_TRACE(c.what);
        const int slot = 1 + static_cast<int>(i * 9) % kSlotCount;  // spread over both slot pages
        Arm(slot);
        ConfigImage expected = frame->Image();
        expected.Modifier[static_cast<std::size_t>(slot - 1)] = c.modifierBits;
        expected.UsageID[static_cast<std::size_t>(slot - 1)] = c.usage;

        EXPECT_FALSE(PressKey(c.key)) << "a captured key must not reach the focused button";

        EXPECT_TRUE(frame->Image() == expected);
        const char* const label = KeyLabelOf(c.modifierBits, c.usage);
        EXPECT_EQ(frame->SlotButton(slot)->GetLabel(), label);
        EXPECT_EQ(frame->SlotButton(slot)->GetBackgroundColour(), kNotArmed);
        EXPECT_EQ(frame->ArmedSlot(), 0);
        captured.emplace_back(slot, label);
    }
    // Shown from the stored bytes, each slot reads as it did at capture.
    frame->Image() = TestImage(frame->Image()).EveryModule(32).EverySwitch(32);
    frame->UpdateButtons();
    for (const auto& [slot, label] : captured) EXPECT_EQ(frame->SlotButton(slot)->GetLabel(), label) << "slot " << slot;
}

TEST_F(SlotCaptureTest, ModifierPressedAloneKeepsTheSlotArmed) {
    const SyntheticKey kModifiersAlone[] = {
        {WXK_SHIFT, kX11LeftShift},  {WXK_SHIFT, kX11RightShift, kCtrl}, {WXK_CONTROL, kX11LeftCtrl},
        {WXK_CONTROL, kX11RightCtrl}, {WXK_ALT, kX11LeftAlt, kShift},    {WXK_NONE, kX11AltGr},
        {WXK_ALT, kX11AltGr},
    };
    Start();
    Arm(7);
    const ConfigImage before = frame->Image();
    const WindowState window = CaptureWindowState();
    for (const SyntheticKey& key : kModifiersAlone) {
        SCOPED_TRACE("hardware code " + std::to_string(key.x11Keycode));
        EXPECT_FALSE(PressKey(key));
        EXPECT_TRUE(frame->Image() == before);
        EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");
    }
    // The key that the held modifier goes with is captured.
    PressKey({'A', kX11A, kShift});
    EXPECT_EQ(frame->Image().Modifier[6], 2);
    EXPECT_EQ(frame->Image().UsageID[6], 0x04);
    EXPECT_EQ(frame->ArmedSlot(), 0);
}

TEST_F(SlotCaptureTest, OnlyTheArmedSlotLooksArmed) {
    Start();
    ExpectOnlyArmedSlotLooksArmed();  // nothing armed, nothing pale red

    struct Step {
        int clickedSlot;
        int armedAfter;
    };
    // Arm 3, move to 5, back to 3, disarm 3, arm it again.
    constexpr Step kSteps[] = {{3, 3}, {5, 5}, {3, 3}, {3, 0}, {3, 3}};
    for (const Step& step : kSteps) {
        Click(frame->SlotButton(step.clickedSlot));
        SCOPED_TRACE("after a click on slot " + std::to_string(step.clickedSlot));
        EXPECT_EQ(frame->ArmedSlot(), step.armedAfter);
        ExpectOnlyArmedSlotLooksArmed();
    }
    EXPECT_EQ(frame->SlotButton(5)->GetBackgroundColour(), kNotArmed);
}

TEST_F(SlotCaptureTest, EverySlotArmsOnAClickAndDisarmsOnTheNext) {
    Start();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        Click(frame->SlotButton(slot));
        EXPECT_EQ(frame->ArmedSlot(), slot);
        EXPECT_EQ(frame->SlotButton(slot)->GetBackgroundColour(), kArmed);
        Click(frame->SlotButton(slot));
        EXPECT_EQ(frame->ArmedSlot(), 0);
        EXPECT_EQ(frame->SlotButton(slot)->GetBackgroundColour(), kNotArmed);
    }
}

TEST_F(SlotCaptureTest, KeyWithNoSlotArmedChangesNothingAndWorksAsUsual) {
    PlugBoard(0, "VK1", TestImage().ModuleFunction(1, 2).Usage(1, 0x05));
    Start();
    ASSERT_TRUE(FocusOn(frame->SlotButton(1)));
    const ConfigImage before = frame->Image();
    const WindowState window = CaptureWindowState();

    for (const SyntheticKey& key : {SyntheticKey{'A', kX11A}, SyntheticKey{WXK_RETURN, kX11Enter, kCtrl}})
        EXPECT_TRUE(PressKey(key)) << "the focused control must still get key " << key.keyCode;

    EXPECT_TRUE(frame->Image() == before);
    EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");
}

TEST_F(SlotCaptureTest, RepeatsOfACapturedKeyAreSwallowedUntilItIsReleased) {
    Start();
    Arm(1);
    PressKey({WXK_RETURN, kX11Enter});
    ASSERT_EQ(frame->Image().UsageID[0], 0x28);
    const ConfigImage afterCapture = frame->Image();
    const WindowState window = CaptureWindowState();

    // A held Return must neither reach the focused slot button (which would
    // arm it again) nor capture itself.
    for (int repeat = 0; repeat < 3; ++repeat) EXPECT_FALSE(PressKey({WXK_RETURN, kX11Enter, wxMOD_NONE, true}));
    EXPECT_TRUE(frame->Image() == afterCapture);
    EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");

    // Another key works as usual again, and so does Return pressed anew.
    EXPECT_TRUE(PressKey({'B', kX11B, wxMOD_NONE, true}));
    EXPECT_TRUE(PressKey({WXK_RETURN, kX11Enter, wxMOD_NONE, true}));
    Arm(2);
    EXPECT_FALSE(PressKey({WXK_RETURN, kX11Enter}));
    EXPECT_EQ(frame->Image().UsageID[1], 0x28);
    EXPECT_EQ(frame->ArmedSlot(), 0);
}

// wxGTK 3.2.2 leaves the repeat flag of a key event uninitialised, so it may
// claim a repeat for a fresh press: the same key into the next slot must
// still be captured once the key was released in between.
TEST_F(SlotCaptureTest, SameKeyAgainAfterItsReleaseIsCapturedWhateverTheRepeatFlagSays) {
    Start();
    Arm(1);
    PressKey({'Q', kX11Q});
    ReleaseKey('Q');
    Arm(2);
    EXPECT_FALSE(PressKey({'Q', kX11Q, wxMOD_NONE, true}));
    EXPECT_EQ(frame->Image().UsageID[1], 0x14);
    EXPECT_EQ(frame->ArmedSlot(), 0);
}

// A key pressed after any of these must not land in a slot the user can no
// longer see or use, nor in one whose contents were just replaced.
TEST_F(SlotCaptureTest, ArmedSlotIsDisarmedWhenItCanNoLongerTakeTheKey) {
    enum class Action { KeySet, FunctionNone, OtherPage, LoadCancelled, Read, BoardPicked };
    const std::pair<Action, const char*> kCases[] = {
        {Action::KeySet, "the HIDMacros key set chosen"}, {Action::FunctionNone, "module 1 set to \"-\""},
        {Action::OtherPage, "another page shown"},        {Action::LoadCancelled, "Load, even cancelled"},
        {Action::Read, "Read"},                           {Action::BoardPicked, "a board picked"},
    };
    PlugBoard(0, "VK1", TestImage().ModuleFunction(1, 2).Slot(9, ModifierBit::Ctrl, 0x06));  // ctl+C
    for (const auto& [action, what] : kCases) {
        SCOPED_TRACE(what);
        Start();
        dialogs.openAnswers.push_back(std::nullopt);
        Arm(9);  // module 1's first DOWN slot
        EXPECT_EQ(frame->SlotButton(9)->GetLabel(), wxString::FromUTF8("press a key\u2026"));

        switch (action) {
            case Action::KeySet: Click(ids::WxButton71); break;
            case Action::FunctionNone: Pick(ModuleFunctionChoice(*frame, 1), 6); break;
            case Action::OtherPage: ShowPage(2); break;
            case Action::LoadCancelled: Click(ids::WxButton2); break;
            case Action::Read: Click(ids::WxButton3); break;
            case Action::BoardPicked: Pick(Choice(ids::Selection), 0); break;
        }

        EXPECT_EQ(frame->ArmedSlot(), 0);
        EXPECT_EQ(frame->SlotButton(9)->GetBackgroundColour(), kNotArmed);
        EXPECT_NE(frame->SlotButton(9)->GetLabel(), wxString::FromUTF8("press a key\u2026"));
        const ConfigImage before = frame->Image();
        FocusOn(frame->SlotButton(9));
        PressKey({'B', kX11B, kCtrl});
        EXPECT_TRUE(frame->Image() == before) << "the key landed in a slot";
        DiscardFrame();
    }
}

TEST_F(SlotCaptureTest, ArmedSlotSaysSoAndShowsItsKeyAgainOnceDisarmed) {
    StartWithCtrlCInSlotOne();
    const wxString ctrlC = KeyLabelOf(ModifierBit::Ctrl, 0x06);
    ASSERT_EQ(frame->SlotButton(1)->GetLabel(), ctrlC);
    Click(frame->SlotButton(1));
    EXPECT_EQ(frame->SlotButton(1)->GetLabel(), wxString::FromUTF8("press a key\u2026"));
    Click(frame->SlotButton(2));  // the arming moves on
    EXPECT_EQ(frame->SlotButton(1)->GetLabel(), ctrlC);
    EXPECT_EQ(frame->SlotButton(2)->GetLabel(), wxString::FromUTF8("press a key\u2026"));
    Click(frame->SlotButton(2));
    EXPECT_EQ(frame->SlotButton(2)->GetLabel(), " ");
    // A row refresh while armed keeps the cue and shows the new key afterwards.
    Click(frame->SlotButton(1));
    Pick(ModuleFunctionChoice(*frame, 1), 0);  // "Encoder": slot 1 stays usable
    EXPECT_EQ(frame->ArmedSlot(), 1);
    EXPECT_EQ(frame->SlotButton(1)->GetLabel(), wxString::FromUTF8("press a key\u2026"));
    Click(frame->SlotButton(1));
    EXPECT_EQ(frame->SlotButton(1)->GetLabel(), ctrlC);
}

TEST_F(SlotCaptureTest, KeyForAnotherFocusedControlCapturesNothing) {
    // Controls in sight of the slot: one on another page would disarm it.
    const int kOtherControls[] = {ids::kRatioChoice[0], ids::kModuleFunctionChoice[0], ids::WxButton6};
    Start();
    for (int id : kOtherControls) {
        wxWindow* control = Find(id);
        SCOPED_TRACE(control->GetName().utf8_string());
        Click(frame->SlotButton(4));
        ASSERT_EQ(frame->ArmedSlot(), 4);
        ASSERT_TRUE(FocusOn(control)) << "the display does not hand the focus over";
        const ConfigImage before = frame->Image();
        const WindowState window = CaptureWindowState();

        EXPECT_TRUE(PressKey({'A', kX11A})) << "the key belongs to the focused control";

        EXPECT_TRUE(frame->Image() == before);
        EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");
        EXPECT_EQ(frame->ArmedSlot(), 4);
        Click(frame->SlotButton(4));  // disarm for the next control
    }
    // With the focus on another slot's button the key is the armed slot's.
    Click(frame->SlotButton(4));
    ASSERT_TRUE(FocusOn(frame->SlotButton(30)));
    EXPECT_FALSE(PressKey({'A', kX11A}));
    EXPECT_EQ(frame->Image().UsageID[3], 0x04);
    EXPECT_EQ(frame->Image().UsageID[29], 0);
}

TEST_F(SlotCaptureTest, SlotLabelShowsTheStoredModifiersAndKeyName) {
    // Each row in a slot of its own, as many rows at a time as there are
    // slots; neighbouring rows differ, so a label shown in the wrong slot shows.
    Start();
    for (std::size_t first = 0; first < std::size(kKeyLabelRows); first += kSlotCount) {
        const std::size_t count = std::min<std::size_t>(kSlotCount, std::size(kKeyLabelRows) - first);
        TestImage memory;
        memory.EveryModule(32).EverySwitch(32);  // every slot usable
        for (std::size_t i = 0; i < count; ++i)
            memory.Slot(static_cast<int>(i) + 1, kKeyLabelRows[first + i].modifierBits, kKeyLabelRows[first + i].usage);
        ReadBoardHolding(memory);
        for (std::size_t i = 0; i < count; ++i) {
            const int slot = static_cast<int>(i) + 1;
            EXPECT_EQ(frame->SlotButton(slot)->GetLabel(), kKeyLabelRows[first + i].label) << "slot " << slot;
        }
        // Showing a slot never changes its bytes.
        const ConfigImage stored = memory;
        EXPECT_TRUE(frame->Image().Modifier == stored.Modifier && frame->Image().UsageID == stored.UsageID);
    }
}


// The slot menu: clear, cancel and choose a key without the mouse.
TEST_F(SlotCaptureTest, SlotMenuClearsCancelsAndChoosesKeys) {
    StartWithCtrlCInSlotOne();
    ASSERT_TRUE(FocusOn(frame->SlotButton(1)));

    // Shift+F10 on an idle slot: no Cancel offered; Clear empties it.
    slotQuestions.actions.push_back(SlotAction::Clear);
    EXPECT_FALSE(PressKey({WXK_F10, 68 + 8, kShift}));
    EXPECT_EQ(slotQuestions.menuOfferedCancel, std::vector<bool>{false});
    EXPECT_EQ(frame->Image().Modifier[0], 0);
    EXPECT_EQ(frame->Image().UsageID[0], 0);
    EXPECT_EQ(frame->SlotButton(1)->GetLabel(), " ");

    // The Menu key on the armed slot offers Cancel, which disarms it and
    // stores nothing; Escape is captured like any other key.
    Arm(1);
    slotQuestions.actions.push_back(SlotAction::Cancel);
    EXPECT_FALSE(PressKey({WXK_MENU, 127 + 8}));
    EXPECT_EQ(slotQuestions.menuOfferedCancel.back(), true);
    EXPECT_EQ(frame->ArmedSlot(), 0);
    EXPECT_EQ(frame->SlotButton(1)->GetLabel(), " ");
    EXPECT_EQ(frame->Image().UsageID[0], 0);
    Arm(1);
    PressKey({WXK_ESCAPE, 1 + 8});
    EXPECT_EQ(frame->Image().UsageID[0], 0x29);

    // Choose key: a key stroke the desktop would take, here Alt+F4.
    slotQuestions.actions.push_back(SlotAction::ChooseKey);
    slotQuestions.keyStrokes.push_back(KeyStroke{ModifierBit::Alt, 0x3D});
    wxContextMenuEvent rightClick(wxEVT_CONTEXT_MENU, frame->SlotButton(2)->GetId());
    rightClick.SetEventObject(frame->SlotButton(2));
    frame->SlotButton(2)->GetEventHandler()->ProcessEvent(rightClick);
    EXPECT_EQ(slotQuestions.chooserTitles, std::vector<wxString>{"Module 2, UP/On"});
    EXPECT_EQ(frame->Image().Modifier[1], ModifierBit::Alt);
    EXPECT_EQ(frame->Image().UsageID[1], 0x3D);
    EXPECT_EQ(frame->SlotButton(2)->GetLabel(), KeyLabelOf(ModifierBit::Alt, 0x3D));

    // Closing the menu or the chooser changes nothing.
    const ConfigImage before = frame->Image();
    slotQuestions.actions.push_back(std::nullopt);
    slotQuestions.actions.push_back(SlotAction::ChooseKey);
    slotQuestions.keyStrokes.push_back(std::nullopt);
    for (int i = 0; i < 2; ++i) PressKey({WXK_MENU, 127 + 8});
    EXPECT_TRUE(frame->Image() == before);
}


TEST_F(SlotCaptureTest, KeyChooserFindsKeysByNameAndAddsTheModifiers) {
    Start();
    KeyChooser chooser(frame, "Module 1, UP/On", KeyStroke{ModifierBit::Ctrl, 0x04});
    EXPECT_EQ(chooser.Chosen()->usage, 0x04) << "starts at the slot's key";
    EXPECT_EQ(chooser.Chosen()->modifierBits, ModifierBit::Ctrl);

    chooser.Search("  f1 ");
    const std::vector<wxString> listed = chooser.ListedKeys();
    ASSERT_FALSE(listed.empty());
    for (const wxString& name : listed) EXPECT_TRUE(name.Lower().Contains("f1")) << name;
    EXPECT_EQ(chooser.Chosen()->usage, 0x3A) << "the first match is picked, ready for Return";

    chooser.Search("Tab");
    ASSERT_TRUE(chooser.Pick("Tab"));
    chooser.SetModifier(ModifierBit::Ctrl, false);
    chooser.SetModifier(ModifierBit::Alt, true);
    EXPECT_EQ(chooser.Chosen()->usage, 0x2B);
    EXPECT_EQ(chooser.Chosen()->modifierBits, ModifierBit::Alt);

    chooser.Search("no key is called this");
    EXPECT_TRUE(chooser.ListedKeys().empty());
    EXPECT_FALSE(chooser.Chosen().has_value());
}

// The dialog says which slot it is for and how many keys match, and what is
// typed finds the keys one of whose words it begins.
TEST_F(SlotCaptureTest, KeyChooserNamesItsSlotAndCountsWhatBeginsAWord) {
    Start();
    KeyChooser chooser(frame, "Module 1, UP/On", KeyStroke{});
    EXPECT_EQ(chooser.GetTitle(), "Choose key for Module 1, UP/On");
    const auto names = [&chooser] {
        std::vector<wxString> listed;
        for (const wxString& row : chooser.ListedKeys()) listed.push_back(row.BeforeFirst(wxUniChar(0x2014)).Strip());
        return listed;
    };
    const struct {
        const char* search;
        std::vector<wxString> found;
        const char* count;
    } kCases[] = {
        {"y", {"Y"}, "1 key"},                         // not every "...key"
        {"dn", {"PgDn"}, "1 key"},                     // where a capital begins a word
        {"down", {"Down", "PgDn"}, "2 keys"},          // "down arrow", "page down"
        {"+", {"Num+", "=+key"}, "2 keys"},            // a sign begins a word of its own
        {"ow", {}, "No key matches"},                  // inside "arrow", "down"
        {"1", {"1", "F1", "F10", "F11", "F12", "Home", "Num1"}, "7 keys"},  // Home: "pos1"
    };
    for (const auto& c : kCases) {
        chooser.Search(c.search);
        EXPECT_EQ(names(), c.found) << c.search;
        EXPECT_EQ(chooser.CountText(), c.count) << c.search;
    }
    chooser.Search("");
    EXPECT_EQ(chooser.CountText(), wxString::Format("%zu keys", chooser.ListedKeys().size()));
}

// A person searches by the names a keyboard prints and by the usual long
// names; each key is listed once, told apart from its namesake.
TEST_F(SlotCaptureTest, KeyChooserFindsKeysByTheirLongNamesAndCommonNames) {
    Start();
    KeyChooser chooser(frame, "Module 1, UP/On", KeyStroke{});
    // A row's key name: what it types on this computer may follow.
    const auto names = [&chooser] {
        std::vector<wxString> listed;
        for (const wxString& row : chooser.ListedKeys()) listed.push_back(row.BeforeFirst(wxUniChar(0x2014)).Strip());
        return listed;
    };
    const struct {
        const char* search;
        std::vector<wxString> found;  // all of them, in this order
    } kCases[] = {
        {"page", {"PgUp", "PgDn"}},
        {"space", {"Spc", "Bspc"}},
        {"escape", {"Esc"}},
        {"delete", {"Del"}},
        {"return", {"Enter", "Enter (keypad)"}},
        {"backspace", {"Bspc"}},
        {"plus", {"=+key", "Num+"}},
        {"minus", {"-_key", "Num-"}},
        {"arrow", {"Right", "Left", "Down", "Up"}},
        {"Page Down", {"PgDn"}},
    };
    for (const auto& c : kCases) {
        chooser.Search(c.search);
        EXPECT_EQ(names(), c.found) << c.search;
    }

    chooser.Search("");
    const std::vector<wxString> all = chooser.ListedKeys();
    EXPECT_EQ(std::set<wxString>(all.begin(), all.end()).size(), all.size()) << "every row reads differently";
    chooser.Search("enter");
    EXPECT_EQ(names(), (std::vector<wxString>{"Enter", "Enter (keypad)"}));
    ASSERT_TRUE(chooser.Pick("Enter (keypad)"));
    EXPECT_EQ(chooser.Chosen()->usage, 0x58);

    // The field has room for its text, and the list is named for a screen reader.
    wxWindow* search = chooser.FindWindow("KeySearch");
    ASSERT_TRUE(search);
    EXPECT_GE(search->GetSize().y, search->GetCharHeight() + 4);
    EXPECT_EQ(AccessibleName(chooser.FindWindow("KeyList")), "Keys");
#ifdef __WXGTK__
    // What takes the focus in a GTK list is the tree view inside it.
    AtkObject* focused = gtk_widget_get_accessible(chooser.FindWindow("KeyList")->GetConnectWidget());
    ASSERT_TRUE(focused);
    EXPECT_STREQ(atk_object_get_name(focused), "Keys");
#endif
}

}  // namespace
}  // namespace velkor::test
