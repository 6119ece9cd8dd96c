#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestImage.h"
#include "model/KeyTables.h"
#include "model/SlotPlaces.h"
#include "model/StrokeCheck.h"

namespace velkor {
namespace {

constexpr std::uint8_t kCtrl = ModifierBit::Ctrl, kShift = ModifierBit::Shift, kAlt = ModifierBit::Alt;
constexpr SystemSet kLinux = StrokeSystem::Linux, kWindows = StrokeSystem::Windows, kEvery = StrokeSystem::Every;

// What AltGr gives on a few keys, as the system's German and US layouts say
// (the keymap tests ask libxkbcommon the same).
class AltGrLayout final : public KeyboardLayout {
public:
    AltGrLayout(std::string name, std::map<std::uint8_t, std::string> altGr) : name_(std::move(name)), altGr_(std::move(altGr)) {}
    TypedText Types(std::uint8_t, bool) const override { return {}; }
    TypedText TypesWithAltGr(std::uint8_t usage, bool shifted) const override {
        const auto typed = altGr_.find(usage);
        if (shifted || typed == altGr_.end()) return {};
        return {TypedText::Kind::Character, typed->second};
    }
    std::string Name() const override { return name_; }

private:
    std::string name_;
    std::map<std::uint8_t, std::string> altGr_;
};

const AltGrLayout kGerman("German", {{0x14, "@"}, {0x08, "\u20AC"}, {0x24, "{"}});
const AltGrLayout kUs("English (US)", {});

enum class Layout { None, German, Us };

CheckedLayout Checked(Layout layout) {
    if (layout == Layout::German) return {&kGerman, kGerman.Name()};
    if (layout == Layout::Us) return {&kUs, kUs.Name()};
    return {};
}

constexpr std::uint8_t kDualEncoder = 2, kNoFunction = 0;
constexpr std::uint8_t kF1 = 0x3A, kF2 = 0x3B, kF4 = 0x3D, kF12 = 0x45, kTab = 0x2B, kEsc = 0x29, kDel = 0x4C, kSpace = 0x2C,
                       kPrint = 0x46, kQ = 0x14, kA = 0x04, kZ = 0x1D, kNum1 = 0x59, kNum5 = 0x5D, kNumDecimal = 0x63,
                       kNumSlash = 0x54, kNumPlus = 0x57;

// Module 1 as a dual encoder (slots 1, 9, 17, 25 in use), every slot of it
// holding a stroke nobody takes, and slot 1 holding the stroke of the case.
ConfigImage WithSlotOne(std::uint8_t modifiers, std::uint8_t usage) {
    return TestImage().ModuleFunction(1, kDualEncoder).Slot(9, 0, 0x05).Slot(17, 0, 0x06).Slot(25, 0, 0x07).Slot(1, modifiers, usage);
}

std::vector<std::string> RulesFound(const StrokeCheck& check) {
    std::vector<std::string> ids;
    for (const StrokeFinding& finding : check.findings) ids.push_back(finding.rule->id);
    return ids;
}

using Ids = std::vector<std::string>;

// Every rule of the table, and the strokes, systems and layouts it must leave alone.
TEST(StrokeCheck, EachStrokeOnEachSystemAndLayout) {
    struct Case {
        std::uint8_t modifiers, usage;
        SystemSet systems;
        Layout layout;
        Ids found;
    };
    const Case kCases[] = {
        {kCtrl | kAlt, kF1, kLinux, Layout::None, {"linux-console"}},
        {kCtrl | kAlt, kF12, kLinux, Layout::None, {"linux-console"}},
        {kCtrl | kAlt, kF1, kWindows, Layout::German, {}},  // Windows has no consoles, and F1 no AltGr character
        {kCtrl, kF1, kLinux, Layout::None, {}},
        {kCtrl | kAlt | kShift, kF1, kLinux, Layout::None, {}},  // Shift leaves the console switch's level
        {kCtrl | kAlt, kDel, kLinux, Layout::None, {"linux-log-out"}},
        {kCtrl | kAlt, kDel, kWindows, Layout::None, {"windows-security-screen"}},
        {kCtrl | kAlt, kDel, kEvery, Layout::None, {"linux-log-out", "windows-security-screen"}},
        {kAlt, kTab, kLinux, Layout::None, {"linux-switch-window"}},
        {kAlt | kShift, kTab, kLinux, Layout::None, {"linux-switch-window-back"}},
        {kAlt, kTab, kWindows, Layout::None, {"windows-switch-window"}},
        {kAlt | kShift, kTab, kWindows, Layout::None, {"windows-switch-window-back"}},
        {kCtrl, kTab, kEvery, Layout::None, {}},
        {kAlt, kF4, kLinux, Layout::None, {"linux-close-window"}},
        {kAlt, kF4, kWindows, Layout::None, {"windows-close-window"}},
        {0, kF4, kEvery, Layout::None, {}},
        {kAlt, kF2, kLinux, Layout::None, {"linux-run-dialog"}},
        {kAlt, kF2, kWindows, Layout::None, {}},
        {kAlt, kSpace, kLinux, Layout::None, {"linux-window-menu"}},
        {kAlt, kSpace, kWindows, Layout::None, {"windows-window-menu"}},
        {0, kPrint, kLinux, Layout::None, {"linux-screenshot"}},
        {0, kPrint, kWindows, Layout::None, {"windows-snipping-tool"}},
        {kCtrl | kShift, kEsc, kWindows, Layout::None, {"windows-task-manager"}},
        {kCtrl | kShift, kEsc, kLinux, Layout::None, {}},
        {kCtrl, kEsc, kWindows, Layout::None, {"windows-start-menu"}},
        {kAlt, kEsc, kWindows, Layout::None, {"windows-cycle-window"}},
        {kAlt, kEsc, kLinux, Layout::None, {}},
        // Ctrl+Alt as AltGr: only on Windows, only where the layout gives the key a character there.
        {kCtrl | kAlt, kQ, kWindows, Layout::German, {"windows-altgr"}},
        {kCtrl | kAlt, kQ, kWindows, Layout::Us, {}},
        {kCtrl | kAlt, kQ, kLinux, Layout::German, {}},
        {kCtrl | kAlt, kQ, kWindows, Layout::None, {}},
        {kCtrl, kQ, kWindows, Layout::German, {}},
        {kAlt, kQ, kWindows, Layout::German, {}},
        {kCtrl | kAlt, kA, kWindows, Layout::German, {}},
        // The keypad's digits and decimal key, with or without modifiers; not its other keys.
        {0, kNum1, kLinux, Layout::None, {"numlock"}},
        {kCtrl, kNum5, kWindows, Layout::None, {"numlock"}},
        {0, kNumDecimal, kEvery, Layout::None, {"numlock"}},
        {0, kNumSlash, kEvery, Layout::None, {}},
        {0, kNumPlus, kEvery, Layout::None, {}},
        // A slot in use without a key, with modifiers or without.
        {0, 0, kLinux, Layout::None, {"no-key"}},
        {kCtrl, 0, kWindows, Layout::None, {"no-key"}},
        {kCtrl, kZ, kEvery, Layout::German, {}},
    };
    std::set<std::string> covered = {"same-stroke"};  // slots together: the next test
    for (const Case& c : kCases) {
        EXPECT_EQ(RulesFound(CheckStrokes(WithSlotOne(c.modifiers, c.usage), c.systems, Checked(c.layout))), c.found)
            << "modifiers " << int{c.modifiers} << ", " << NameForUsage(c.usage) << " (usage " << int{c.usage} << "), systems "
            << int{c.systems} << ", layout " << static_cast<int>(c.layout);
        covered.insert(c.found.begin(), c.found.end());
    }
    // Every rule has a case, and a name that a finding's key can start with.
    for (const StrokeRule& rule : StrokeRules()) {
        EXPECT_EQ(covered.count(rule.id), 1u) << rule.id << " has no case here";
        EXPECT_EQ(std::string(rule.id).find_first_of(" :,"), std::string::npos) << rule.id;
    }
}

TEST(StrokeCheck, TheSameStrokeTwiceCountsOnlySlotsInUse) {
    const ConfigImage image = TestImage()
                                  .ModuleFunction(1, kDualEncoder)  // slots 1, 9, 17, 25
                                  .ModuleFunction(3, kNoFunction)   // slot 3 unused
                                  .Slot(1, kCtrl, kZ).Slot(9, kCtrl, kZ).Slot(17, kCtrl, kZ).Slot(25, 0, kA)
                                  .Slot(3, 0, kA)
                                  ;
    const StrokeCheck check = CheckStrokes(image, kLinux);
    ASSERT_EQ(check.findings.size(), 1u);
    const StrokeFinding& finding = check.findings.front();
    EXPECT_EQ(finding.Kind(), FindingKind::SameStroke);
    EXPECT_EQ(finding.slots, (std::vector<int>{1, 9, 17}));
    EXPECT_EQ(finding.key, "same-stroke:1,9,17:011d");
    EXPECT_EQ(finding.systems, kLinux);
}

TEST(StrokeCheck, WithItsOwnKeySetTheBoardIsCheckedOnlyForStrokesAssignedTwice) {
    ConfigImage image = TestImage().ModuleFunction(1, kDualEncoder).Slot(1, kAlt, kF4).Slot(9, kCtrl, kZ).Slot(17, kCtrl, kZ);
    image.Configuration[ConfigByte::KeySet] = 1;
    const StrokeCheck check = CheckStrokes(image, kEvery);
    EXPECT_TRUE(check.ownKeySet);
    EXPECT_EQ(RulesFound(check), Ids{"same-stroke"});  // not Alt+F4, nor slot 25 that holds no key
    image.Configuration[ConfigByte::KeySet] = 0;
    EXPECT_FALSE(CheckStrokes(image, kEvery).ownKeySet);
}

FindingWords EnglishWords() {
    return {[](const char* text) { return std::string(text); }, [](std::string_view name) { return std::string(name); },
            [](int slot) { return SlotPlaceName(slot); }};
}

TEST(StrokeCheck, EachReasonSaysWhatHappensInPlainWords) {
    struct Case {
        ConfigImage image;
        SystemSet systems;
        Layout layout;
        std::string reason, where;
    };
    const Case kCases[] = {
        {WithSlotOne(kCtrl | kAlt, kF2), kLinux, Layout::None, "Linux desktops switch to console 2 before any program sees it",
         "Linux: the X server, GNOME, KDE, most Wayland compositors"},
        {WithSlotOne(kCtrl | kAlt, kQ), kWindows, Layout::German,
         "on the German layout Windows takes alt+ctl+Q as AltGr+Q and types \u201C@\u201D in text fields", "Windows, on layouts with AltGr"},
        {WithSlotOne(0, kNum1), kLinux, Layout::None, "Num1 depends on NumLock: while it is off the keypad sends End instead",
         "every system, while NumLock is off"},
        {WithSlotOne(kShift, kNumDecimal), kLinux, Layout::None, "shft+Num. depends on NumLock: while it is off the keypad sends Del instead",
         "every system, while NumLock is off"},
        {WithSlotOne(0, kPrint), kWindows, Layout::None, "Windows 11 opens the Snipping Tool before any program sees it", "Windows 11"},
        {TestImage(WithSlotOne(kCtrl, kZ)).Slot(9, kCtrl, kZ), kLinux, Layout::None,
         "the program cannot tell Module 1, UP/On and Module 1, DOWN/Off apart: they send the same stroke", "every system"},
        {TestImage(WithSlotOne(kCtrl, kZ)).Slot(9, kCtrl, kZ).Slot(17, kCtrl, kZ), kLinux, Layout::None,
         "the program cannot tell Module 1, UP/On, Module 1, DOWN/Off and Module 1, second UP/On apart: they send the same stroke",
         "every system"},
    };
    for (const Case& c : kCases) {
        const StrokeCheck check = CheckStrokes(c.image, c.systems, Checked(c.layout));
        ASSERT_EQ(check.findings.size(), 1u) << c.reason;
        EXPECT_EQ(FindingReason(check.findings.front(), EnglishWords()), c.reason);
        EXPECT_EQ(FindingWhere(check.findings.front(), EnglishWords()), c.where);
    }
    EXPECT_EQ(StrokeText(kAlt | kCtrl, kF2, EnglishWords()), "alt+ctl+F2");
    EXPECT_EQ(StrokeText(0, kPrint, EnglishWords()), "usage 70");  // a key the tables have no name for
}

// A translation may put the blanks in its own order; a value is never read for blanks.
TEST(StrokeCheck, ATranslatedReasonFillsItsBlanksWhereverItPutsThem) {
    FindingWords words = EnglishWords();
    words.translate = [](const char* text) {
        return std::string(text) == "on the {layout} layout Windows takes {stroke} as AltGr+{key} and types {typed} in text fields"
                   ? std::string("{typed} <- {key} <- {stroke} ({layout}) {unknown}")
                   : std::string(text);
    };
    CheckedLayout layout{&kGerman, "{stroke}"};
    const StrokeCheck check = CheckStrokes(WithSlotOne(kCtrl | kAlt, kQ), kWindows, layout);
    ASSERT_EQ(check.findings.size(), 1u);
    EXPECT_EQ(FindingReason(check.findings.front(), words), "\u201C@\u201D <- Q <- alt+ctl+Q ({stroke}) {unknown}");
}

TEST(StrokeCheck, ADismissedFindingStaysQuietUntilItsSlotsOrStrokeChange) {
    const ConfigImage image = TestImage(WithSlotOne(kAlt, kF4)).Slot(9, kCtrl | kAlt, kF2);
    const StrokeCheck check = CheckStrokes(image, kLinux);
    ASSERT_EQ(RulesFound(check), (Ids{"linux-close-window", "linux-console"}));
    EXPECT_EQ(check.findings[0].key, "linux-close-window:1:043d");
    EXPECT_EQ(check.findings[1].key, "linux-console:9:053b");

    Annotations notes;
    notes.dismissed.insert(check.findings[0].key);
    const std::vector<StrokeFinding> left = FindingsLeft(check, notes);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().key, "linux-console:9:053b");
    // Another stroke in the dismissed slot is another finding.
    EXPECT_EQ(FindingsLeft(CheckStrokes(TestImage(image).Slot(1, kAlt, kTab), kLinux), notes).size(), 2u);
}

// Every slot of every input in use holding one stroke: the longest key still fits what a file keeps.
TEST(StrokeCheck, TheLongestKeyFitsWhatAFileKeeps) {
    TestImage image;
    image.EveryModule(kDualEncoder).EverySwitch(32);
    for (int slot = 1; slot <= kSlotCount; ++slot) image.Slot(slot, kCtrl | kShift | kAlt, 0xFF);
    const StrokeCheck check = CheckStrokes(image, kEvery);
    ASSERT_EQ(check.findings.size(), 1u);
    EXPECT_EQ(check.findings.front().slots.size(), 64u);
    EXPECT_LE(check.findings.front().key.size(), 200u);
}

}  // namespace
}  // namespace velkor
