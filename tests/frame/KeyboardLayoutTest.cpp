// What the board's keys type on this computer, where the computer's layout
// is German (run with `setxkbmap de`; elsewhere these cases are skipped):
// the slots' tooltips and descriptions, the Test page and Choose key.
#include <wx/listbox.h>
#include <wx/notebook.h>

#include "FrameFixture.h"
#include "frame/Accessibility.h"
#include "frame/KeyChooser.h"
#include "frame/LayoutInUse.h"
#include "frame/pages/TestPage.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

// Drives the real window with a German layout in force and compares what it says of a key with
// what that key types there. The fixture skips every case under another layout, then a shared
// helper fills an image with known keys for the slot and Test page cases; the Choose key case
// builds its dialog directly. These constants are key usages: they name a key by position, so kY
// stays the Y key although it types z here.
constexpr std::uint8_t kY = 0x1C, kA = 0x04, kF1 = 0x3A, kLeftBracket = 0x2F, kEqualsPlus = 0x2E;

class KeyboardLayoutTest : public FrameTest {
protected:
    // A skip in SetUp keeps the test body from running, so the cases below may take the German
    // layout for granted.
    void SetUp() override {
        const auto layout = LayoutInUse();
        // An unknown layout skips too; the null check comes first, so Name() is read only from a
        // layout that exists.
        if (!layout || layout->Name() != "German") GTEST_SKIP() << "the display's layout is not German (setxkbmap de) but \"" << (layout ? layout->Name() : "unknown") << "\"";
    }

    // Module 1 "Encoder" with Y and ctl+shft+[key; module 2 "Encoder" with A and F1;
    // module 3 "Encoder" with =+key.
    void StartWithKeys() {
        Start();
        // Slots n and n + 8 are the two directions of module n: slot 1 is module 1 UP/On and slot
        // 9 its DOWN/Off. The Test page case relies on this pairing.
        frame->Image() = TestImage(frame->Image())
                             .ModuleFunction(1, 1)
                             .ModuleFunction(2, 1)
                             .ModuleFunction(3, 1)
                             .Byte(ConfigByte::KeySet, 0)
                             .Slot(1, 0, kY)
                             .Slot(9, ModifierBit::Ctrl | ModifierBit::Shift, kLeftBracket)
                             .Slot(2, 0, kA)
                             .Slot(10, 0, kF1)
                             .Slot(3, 0, kEqualsPlus);
        // The image was changed behind the window's back, so the slots must be refreshed before
        // their texts are read.
        frame->UpdateButtons();
    }
};

TEST_F(KeyboardLayoutTest, ASlotSaysWhatItsKeyTypesOnThisComputer) {
    StartWithKeys();
    // Shift goes into the character while ctl stays in front: ctl+shft+[key becomes ctl+Ü. An
    // empty text means that no second line is expected.
    const struct {
        int slot;
        const char* said;
    } kCases[] = {
        {1, "Types \u201Cz\u201D on this computer (German)"},
        {9, "Types \u201Cctl+\u00DC\u201D on this computer (German)"},
        {3, "Types \u201Cdead \u00B4\u201D on this computer (German)"},
        {2, ""},   // A types a
        {10, ""},  // F1 types nothing
    };
    // Below the slot's usual tooltip, which a screen reader reads as its description.
    const wxString usual = "Click, then press the key, or press Space";
    const auto tooltipSaying = [&usual](const char* said) {
        return *said ? usual + "\n" + wxString::FromUTF8(said) : usual;
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        wxButton* slot = frame->SlotButton(c.slot);
        EXPECT_EQ(slot->GetToolTipText(), tooltipSaying(c.said));
        EXPECT_EQ(AccessibleDescription(slot), tooltipSaying(c.said));
    }
    EXPECT_EQ(frame->SlotButton(1)->GetLabel(), " Y") << "the label stays the key's position";

    // Armed, the slot shows no key stroke, and says nothing of one.
    Click(frame->SlotButton(1));
    EXPECT_EQ(frame->SlotButton(1)->GetToolTipText(), usual);
    EXPECT_EQ(AccessibleDescription(frame->SlotButton(1)), usual);
    // The second click disarms the slot, and the line about the key must return.
    Click(frame->SlotButton(1));
    EXPECT_EQ(frame->SlotButton(1)->GetToolTipText(), tooltipSaying(kCases[0].said));
}

// A stroke says what it types however it came into the slot: captured
// from the keyboard, chosen in Choose key..., or cleared and set again.
TEST_F(KeyboardLayoutTest, AStoredStrokeSaysWhatItTypesHoweverItCame) {
    StartWithKeys();
    // Module 1's Y gives way, so that only the two strokes set here are alike.
    frame->Image().UsageID[0] = 0x05;
    frame->UpdateButtons();
    const wxString typesZ = "Click, then press the key, or press Space\n" + wxString::FromUTF8("Types \u201Cz\u201D on this computer (German)");
    // Captured: the key the board calls Y, which types z here.
    Click(frame->SlotButton(2));
    PressKey({'Z', 21 + 8});
    ReleaseKey('Z');
    ASSERT_EQ(frame->SlotButton(2)->GetLabel(), " Y");
    EXPECT_EQ(frame->SlotButton(2)->GetToolTipText(), typesZ) << "captured";
    EXPECT_EQ(AccessibleDescription(frame->SlotButton(2)), typesZ) << "captured";

    slotQuestions.actions.push_back(SlotAction::ChooseKey);
    slotQuestions.keyStrokes.push_back(KeyStroke{0, kY});
    wxContextMenuEvent rightClick(wxEVT_CONTEXT_MENU, frame->SlotButton(10)->GetId());
    rightClick.SetEventObject(frame->SlotButton(10));
    frame->SlotButton(10)->GetEventHandler()->ProcessEvent(rightClick);
    ASSERT_EQ(frame->SlotButton(10)->GetLabel(), " Y");
    // Module 2's UP and DOWN now send one stroke: the stroke check says so after what it types.
    const wxString typesZTwice =
        typesZ + "\nMay not reach the program: the program cannot tell Module 2, UP/On and Module 2, DOWN/Off apart: they send the same stroke";
    EXPECT_EQ(frame->SlotButton(10)->GetToolTipText(), typesZTwice) << "chosen";
    EXPECT_EQ(AccessibleDescription(frame->SlotButton(10)), typesZTwice) << "chosen";
}

TEST_F(KeyboardLayoutTest, TheTestPageSaysWhatEachStrokeTypes) {
    StartWithKeys();
    auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
    notebook->SetSelection(static_cast<std::size_t>(notebook->FindPage(Find(ids::TestPage))));
    // The character and the key code disagree on purpose: 'Z' with code 21 + 8 = 29 must be
    // reported as Y, so the page has to go by the code. The last key is in no slot.
    const struct {
        SyntheticKey key;
        const char* shown;
    } kCases[] = {
        {{'Z', 21 + 8}, "Y (types z here) \u2192 Module 1, UP/On"},
        {{'A', 30 + 8}, "A \u2192 Module 2, UP/On"},
        {{WXK_F1, 59 + 8}, "F1 \u2192 Module 2, DOWN/Off"},
        {{'U', 26 + 8, wxMOD_CONTROL | wxMOD_SHIFT}, "ctl+shft+[key (types ctl+\u00DC here) \u2192 Module 1, DOWN/Off"},
        {{'Y', 44 + 8}, "Z (types y here) \u2192 not in this configuration"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.shown);
        PressKey(c.key);
        EXPECT_EQ(frame->KeyTester()->LastStrokeText(), wxString::FromUTF8(c.shown));
    }
    // Entry 0 must be the latest stroke, here the last case; only its end is compared, so text may
    // stand before it.
    EXPECT_TRUE(frame->KeyTester()->History()->GetString(0).EndsWith(wxString::FromUTF8(kCases[4].shown)));
}

TEST_F(KeyboardLayoutTest, ChooseKeyListsWhatEachKeyTypesAndFindsItByThat) {
    Start();
    KeyChooser chooser(frame, "Module 1, UP/On", KeyStroke{});
    // Searching ignores case, as Ü finds ü and f1 finds F1. For "z" the key that types z must come
    // before the key named Z.
    const struct {
        const char* search;
        const char* first;
        std::uint8_t usage;
    } kCases[] = {
        {"\u00FC", "[key \u2014 types \u00FC here", kLeftBracket},
        {"\u00DC", "[key \u2014 types \u00FC here", kLeftBracket},
        {"z", "Y \u2014 types z here", kY},
        {"[key", "[key \u2014 types \u00FC here", kLeftBracket},
        {"f1", "F1", kF1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.search);
        chooser.Search(wxString::FromUTF8(c.search));
        const auto listed = chooser.ListedKeys();
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed.front(), wxString::FromUTF8(c.first));
        // Nothing was picked, so the search itself must have chosen the first key listed.
        EXPECT_EQ(chooser.Chosen()->usage, c.usage);
    }
    // Y is ambiguous here, being one key's name and what the Z key types; Pick must settle on the
    // name.
    chooser.Search("Y");
    EXPECT_TRUE(chooser.Pick("Y")) << "a key is picked by its name, whatever it types";
    EXPECT_EQ(chooser.Chosen()->usage, kY);
}

}  // namespace
}  // namespace velkor::test
