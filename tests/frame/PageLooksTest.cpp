// What the pages show, computed from an image and the window's state alone:
// no toolkit, no display.
#include <gtest/gtest.h>

#include <string>

#include "TestImage.h"
#include "frame/looks/PageLooks.h"
#include "frame/looks/WindowState.h"
#include "model/Annotations.h"
#include "model/InputFunctions.h"

namespace velkor::test {
namespace {

constexpr std::uint8_t kY = 0x1C, kA = 0x04;
constexpr std::uint8_t kEncoder = 1, kEncoderPlusSwitch = 8, kSwitchPushbutton = 16;
const char* const kUsual = "Click, then press the key, or press Space";

// The catalogue's words as written; Y types z on this made-up computer.
Words MadeUpWords() {
    Words words;
    words.translate = [](const char* text) { return std::string(text); };
    words.keyName = [](std::string_view name) { return std::string(name); };
    words.typesHere = [](std::uint8_t usage, std::uint8_t) { return usage == kY ? std::string("Types z here") : std::string(); };
    return words;
}

SlotLook Look(const ConfigImage& image, const WindowState& state, int slot, int armed = 0) {
    return SlotLookOf(image, Annotations{}, state, armed, slot, MadeUpWords());
}

// Module 1 "Encoder" with Y on its UP/On slot; module 2 unused with A.
ConfigImage Sample() { return TestImage().ModuleFunction(1, kEncoder).Slot(1, 0, kY).Slot(2, 0, kA).Byte(ConfigByte::KeySet, 0); }

TEST(PageLooksTest, ASlotShowsItsStrokeWhateverWayItCame) {
    const ConfigImage image = Sample();
    const struct {
        const char* name;
        void (*state)(WindowState&, const ConfigImage&);
        int slot, armed;
        const char* label;
        const char* typed;  // the tooltip's line below the usual one
        bool usable;
    } kCases[] = {
        {"as built", [](WindowState&, const ConfigImage&) {}, 1, 0, "", "", true},
        {"shown with the image", [](WindowState& s, const ConfigImage& i) { s.ShowImage(i); }, 1, 0, " Y", "Types z here", true},
        {"captured or chosen before any refresh", [](WindowState& s, const ConfigImage&) { s.StrokeStored(1); }, 1, 0, " Y",
         "Types z here", true},
        {"armed: the cue, and nothing of a stroke", [](WindowState& s, const ConfigImage& i) { s.ShowImage(i); }, 1, 1,
         "press a key\u2026", "", true},
        {"unused by its input", [](WindowState& s, const ConfigImage& i) { s.ShowImage(i); }, 2, 0, " ", "", false},
        {"unused, then a stroke stored in it", [](WindowState& s, const ConfigImage& i) { s.ShowImage(i); s.StrokeStored(2); },
         2, 0, " A", "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        WindowState state;
        c.state(state, image);
        const SlotLook look = Look(image, state, c.slot, c.armed);
        EXPECT_EQ(look.label, c.label);
        EXPECT_EQ(look.tooltip, *c.typed ? std::string(kUsual) + "\n" + c.typed : std::string(kUsual));
        EXPECT_EQ(look.usable, c.usable);
        EXPECT_EQ(look.armed, c.armed == c.slot);
        EXPECT_EQ(look.name.find("Module"), 0u) << "named by its place: " << look.name;
    }
}

TEST(PageLooksTest, TheKeySetButtonAndTheSlotsFollowTheByteAndTheToggle) {
    const struct {
        const char* name;
        std::uint8_t byte;
        int clicks;  // toggles after the image was shown; each flips the byte as the window does
        const char* label;
        KeySetColour colour;
        bool unusedSlotEnabled, usedSlotEnabled;
    } kCases[] = {
        {"own keys read", 0, 0, "Use HidMacros -->", KeySetColour::OwnKeys, false, true},
        // A board's set shows one dash less than a click gives, and locks the slots.
        {"board's set read", 1, 0, "Use My Own Keys ->", KeySetColour::HidMacros, false, false},
        // Only the toggle's own value locks them.
        {"a larger byte read", 7, 0, "Use My Own Keys ->", KeySetColour::HidMacros, false, true},
        {"chosen by a click", 0, 1, "Use My Own Keys -->", KeySetColour::HidMacros, false, false},
        // Two clicks unlock all 64, used by their input or not.
        {"chosen and back", 0, 2, "Use HidMacros -->", KeySetColour::OwnKeys, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ConfigImage image = TestImage(Sample()).Byte(ConfigByte::KeySet, c.byte);
        WindowState state;
        state.ShowImage(image);
        for (int click = 0; click < c.clicks; ++click) {
            const bool hidMacros = image.Configuration[ConfigByte::KeySet] == 0;
            image.Configuration[ConfigByte::KeySet] = hidMacros ? 1 : 0;
            state.KeySetChosen(hidMacros);
        }
        const PageLooks looks = LooksOf(image, Annotations{}, state, 0, MadeUpWords());
        EXPECT_EQ(looks.keySet.label, c.label);
        EXPECT_EQ(looks.keySet.colour, c.colour);
        EXPECT_EQ(looks.slots[1].usable, c.unusedSlotEnabled);
        EXPECT_EQ(looks.slots[0].usable, c.usedSlotEnabled);
        EXPECT_EQ(looks.slots[1].label, " ") << "the toggle changes no label";
    }
}

TEST(PageLooksTest, AnArmedSlotLetsGoOnlyWhenItIsLocked) {
    const ConfigImage image = Sample();
    WindowState state;
    state.ShowImage(image);
    EXPECT_TRUE(state.LockedSinceAsked(2)) << "the refresh left slot 2 unused";
    EXPECT_FALSE(state.LockedSinceAsked(2)) << "told once";
    EXPECT_FALSE(state.LockedSinceAsked(0)) << "no slot armed";

    state.ShowRow(3, image);  // module 3 has no function: its slots go unused
    EXPECT_FALSE(state.LockedSinceAsked(0)) << "asked with no slot armed, the news is dropped";
    EXPECT_FALSE(state.LockedSinceAsked(3));

    state.ShowRow(1, image);
    EXPECT_FALSE(state.LockedSinceAsked(1)) << "slot 1 stays usable";
    state.DisableButtons();
    EXPECT_TRUE(state.LockedSinceAsked(1)) << "the key set locks every slot";
}

TEST(PageLooksTest, ATimingFieldShowsWhatWasTypedUntilTheImageIsShownAgain) {
    const ConfigImage image = TestImage().Timing(0, 20);  // 0: a board's value outside the range
    const struct {
        const char* typed;  // nullptr: nothing typed
        TimingField field;
        const char* text;
        bool valid;
    } kCases[] = {
        {nullptr, TimingField::Length, "0", true},  // a board's value is shown and carried as it is
        {nullptr, TimingField::Space, "20", true},
        {"300", TimingField::Space, "300", false},
        {"abc", TimingField::Length, "abc", false},
        {" 7", TimingField::Space, " 7", true},
        {"0", TimingField::Length, "0", true},  // what the byte holds already
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        WindowState state;
        if (c.typed) state.Typed(c.field, c.typed);
        const FieldLook look = FieldLookOf(image, state, c.field, MadeUpWords());
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.valid, c.valid);
        EXPECT_EQ(look.problem.empty(), c.valid);
        state.ShowImage(image);
        EXPECT_EQ(FieldLookOf(image, state, c.field, MadeUpWords()).text, c.field == TimingField::Length ? "0" : "20");
    }
}

TEST(PageLooksTest, ARowShowsItsFunctionAndRatioOnceItIsShown) {
    const ConfigImage image = TestImage()
                                  .ModuleFunction(1, kEncoder)
                                  .ModuleRatio(1, 3)
                                  .ModuleFunction(2, 0)
                                  .ModuleRatio(2, 3)
                                  .ModuleFunction(3, kEncoderPlusSwitch)
                                  .ModuleRatio(3, 9)
                                  .SwitchFunction(17, kSwitchPushbutton);
    WindowState state;
    PageLooks looks = LooksOf(image, Annotations{}, state, 0, MadeUpWords());
    EXPECT_EQ(looks.modules[0].function, kNoSelection) << "as built";
    EXPECT_TRUE(looks.modules[0].ratioEnabled);
    EXPECT_EQ(looks.switches[0].function, kNoSelection);

    state.ShowRow(1, image);
    looks = LooksOf(image, Annotations{}, state, 0, MadeUpWords());
    EXPECT_EQ(looks.modules[0].function, Encoder(kEncoder));
    EXPECT_EQ(looks.modules[0].ratio, RatioChoiceIndex(3));
    EXPECT_EQ(looks.modules[1].function, kNoSelection) << "a row not shown stays as built";

    state.ShowImage(image);
    looks = LooksOf(image, Annotations{}, state, 0, MadeUpWords());
    EXPECT_FALSE(looks.modules[1].ratioEnabled) << "no function, no ratio";
    EXPECT_EQ(looks.modules[1].ratio, kNoSelection) << "the byte is kept, not shown";
    EXPECT_EQ(looks.modules[2].ratio, kNoSelection) << "a ratio byte beyond 1:8";
    EXPECT_EQ(looks.switches[0].function, Switch(kSwitchPushbutton));
}

// What the user said of a slot and its input leads its tooltip, which a
// screen reader reads as its description; a slot with neither keeps the
// usual one.
TEST(PageLooksTest, ASlotsTooltipCarriesItsNoteAndItsInputsName) {
    const ConfigImage image = TestImage(Sample()).SwitchFunction(17, kSwitchPushbutton);
    WindowState state;
    state.ShowImage(image);
    Annotations notes;
    notes.inputNames[ModuleInputIndex(1)] = "COM1 knob";
    notes.slotNotes[0] = "COM1 fine +";
    notes.slotNotes[SwitchOnSlot(17) - 1] = "gear down";
    const struct {
        int slot;
        std::string tooltip;
    } cases[] = {
        {1, "Module 1 (COM1 knob), UP/On: Y \u2014 COM1 fine +\n" + std::string(kUsual) + "\nTypes z here"},
        {9, "Module 1 (COM1 knob), DOWN/Off: (empty)\n" + std::string(kUsual)},
        {SwitchOnSlot(17), "Switch 17, On: (empty) \u2014 gear down\n" + std::string(kUsual)},
        {2, kUsual},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlotLookOf(image, notes, state, 0, c.slot, MadeUpWords()).tooltip, c.tooltip) << "slot " << c.slot;
    // A screen reader reads the name as it reaches the slot: the note is in it.
    EXPECT_EQ(SlotLookOf(image, notes, state, 0, 1, MadeUpWords()).name, "Module 1 (COM1 knob), UP/On: Y \u2014 COM1 fine +");
    EXPECT_EQ(SlotLookOf(image, notes, state, 1, 1, MadeUpWords()).name.find("COM1 fine"), std::string::npos)
        << "an armed slot is named by its cue";
    EXPECT_EQ(SlotLookOf(image, notes, state, 0, 2, MadeUpWords()).name, "Module 2, UP/On: (empty)");
}

// The Names page lists the inputs in use with their slots in use; its
// editor edits the row picked, or the first while the one picked is gone.
TEST(PageLooksTest, TheNamesPageListsWhatIsInUseAndEditsThePickedRow) {
    const ConfigImage image = TestImage(Sample()).SwitchFunction(17, kSwitchPushbutton);
    WindowState state;
    Annotations notes;
    notes.title = "C172";
    notes.inputNames[ModuleInputIndex(1)] = "COM1 knob";
    notes.slotNotes[0] = "COM1 fine +";
    notes.inputNames[ModuleInputIndex(2)] = "unused, so not listed";

    NamesLook look = NamesLookOf(image, notes, state, MadeUpWords());
    std::vector<std::string> rows;
    for (const NamesRow& row : look.rows) rows.push_back(row.text);
    EXPECT_EQ(rows, (std::vector<std::string>{"Module 1 (COM1 knob)", "    UP/On: Y \u2014 COM1 fine +", "    DOWN/Off: (empty)",
                                              "Switch 17", "    On: (empty)"}));
    EXPECT_EQ(look.title, "C172");
    const struct {
        AnnotationTarget picked;
        int selected;
        std::string label, text;
    } cases[] = {
        {{AnnotationTarget::Kind::Title, 0}, 0, "Name for Module 1:", "COM1 knob"},
        {{AnnotationTarget::Kind::Slot, 1}, 1, "Note for Module 1 (COM1 knob), UP/On:", "COM1 fine +"},
        {{AnnotationTarget::Kind::Switch, 17}, 3, "Name for Switch 17:", ""},
        {{AnnotationTarget::Kind::Module, 2}, 0, "Name for Module 1:", "COM1 knob"},
    };
    for (const auto& c : cases) {
        state.EditNamesOf(c.picked);
        look = NamesLookOf(image, notes, state, MadeUpWords());
        EXPECT_EQ(look.selected, c.selected) << c.label;
        EXPECT_EQ(look.editorLabel, c.label);
        EXPECT_EQ(look.editorText, c.text) << c.label;
    }
    EXPECT_TRUE(NamesLookOf(ConfigImage{}, notes, state, MadeUpWords()).rows.empty()) << "nothing in use";
}

// A slot whose stroke may not reach the program keeps its label and says
// why in its tooltip, while it shows its stroke; a dismissed finding is quiet.
TEST(PageLooksTest, ASlotWithAFindingKeepsItsLabelAndSaysWhy) {
    constexpr std::uint8_t kF4 = 0x3D, kDualEncoder = 2;
    const ConfigImage image = TestImage().ModuleFunction(1, kDualEncoder).Slot(1, ModifierBit::Alt, kF4).Slot(9, 0, kA).Slot(17, 0, 0x05)
                                  .Slot(25, 0, 0x06).Byte(ConfigByte::KeySet, 0);
    WindowState state;
    state.ShowImage(image);
    const StrokeCheck check = CheckStrokes(image, StrokeSystem::Linux);
    Annotations notes;
    const SlotFindings findings = SlotFindingsOf(check, notes, MadeUpWords());
    const std::string reason = "Linux desktops close the focused window, the program itself, instead of passing the stroke on";
    EXPECT_EQ(findings[0], reason);
    EXPECT_EQ(findings[8], "");

    PageLooks looks = LooksOf(image, Annotations{}, state, 0, MadeUpWords(), findings);
    EXPECT_EQ(looks.slots[0].label, " alt+F4");
    EXPECT_EQ(looks.slots[0].finding, "May not reach the program: " + reason);
    EXPECT_EQ(looks.slots[0].tooltip, std::string(kUsual) + "\nMay not reach the program: " + reason);
    EXPECT_EQ(looks.slots[0].name, "Module 1, UP/On: alt+F4");
    EXPECT_EQ(looks.slots[8].finding, "");
    // Armed, the slot waits for a key: what it held is not what it shows.
    EXPECT_EQ(LooksOf(image, Annotations{}, state, 1, MadeUpWords(), findings).slots[0].finding, "");

    notes.dismissed.insert(check.findings.front().key);
    EXPECT_EQ(SlotFindingsOf(check, notes, MadeUpWords())[0], "");
}

}  // namespace
}  // namespace velkor::test
