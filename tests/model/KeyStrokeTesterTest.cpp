#include <gtest/gtest.h>

#include "TestImage.h"
#include "model/KeyStrokeTester.h"
#include "model/SlotPlaces.h"

namespace velkor {
namespace {

using Clock = KeyStrokeTester::Clock;
using std::chrono::milliseconds;

struct PlaceCase {
    int slot;
    const char* name;
};

TEST(SlotPlaces, NameEachSlotByItsInputAndColumn) {
    const PlaceCase kCases[] = {
        {1, "Module 1, UP/On"},        {9, "Module 1, DOWN/Off"},  {19, "Module 3, second UP/On"},
        {32, "Module 8, second DOWN/Off"}, {33, "Switch 17, On"},  {41, "Switch 17, Off"},
        {48, "Switch 24, Off"},        {49, "Switch 25, On"},      {64, "Switch 32, Off"},
    };
    for (const PlaceCase& c : kCases) EXPECT_EQ(SlotPlaceName(c.slot), c.name) << "slot " << c.slot;
}

// Module 1 "Encoder" (slots 1 and 9 in use), switch 17 "Pushbutton" (On only).
TestImage TwoInputs() { return TestImage().ModuleFunction(1, 1).SwitchFunction(17, 16); }

TEST(SlotsSending, MatchUsageAndCtrlShiftAltOfTheSlotsInUse) {
    const ConfigImage image = TwoInputs()
                                  .Slot(1, ModifierBit::Ctrl, 0x3A)   // ctl+F1 on module 1 UP
                                  .Slot(9, 0, 0x3A)                   // F1 on module 1 DOWN
                                  .Slot(33, ModifierBit::Ctrl, 0x3A)  // ctl+F1 again, on switch 17 On: a likely mistake
                                  .Slot(41, 0, 0x04)                  // A on switch 17 Off, which "Pushbutton" does not use
                                  .Slot(17, 0, 0x05)                  // B on module 1's third slot, unused by "Encoder"
                                  .ModuleFunction(2, 3)               // no function has byte 3: shown like "Encoder"
                                  .Slot(2, 0xF8, 0x06);               // C with bits the board ignores

    EXPECT_EQ(SlotsSending(image, 0x3A, ModifierBit::Ctrl), (std::vector<int>{1, 33}));
    EXPECT_EQ(SlotsSending(image, 0x3A, 0), (std::vector<int>{9}));
    EXPECT_EQ(SlotsSending(image, 0x3A, ModifierBit::Ctrl | ModifierBit::Shift), std::vector<int>{});
    EXPECT_EQ(SlotsSending(image, 0x04, 0), std::vector<int>{});
    EXPECT_EQ(SlotsSending(image, 0x05, 0), std::vector<int>{});
    EXPECT_EQ(SlotsSending(image, 0x06, 0), (std::vector<int>{2}));
    EXPECT_EQ(SlotsSending(image, 0, 0).size(), 0u) << "usage 0 is no key";
}

TEST(KeyStrokeTester, CountsPerInputWithTheRateOverTheLastSecond) {
    const ConfigImage image = TwoInputs().Slot(1, 0, 0x04).Slot(33, 0, 0x04);
    KeyStrokeTester tester;
    const Clock::time_point t0{};
    for (int i = 0; i < 5; ++i) tester.Record(image, 0x04, 0, "A", t0 + milliseconds(100 * i));
    tester.Record(image, 0x05, 0, "B", t0 + milliseconds(450));  // in no slot

    EXPECT_EQ(tester.Count(1), 5);
    EXPECT_EQ(tester.Count(17), 5);
    EXPECT_EQ(tester.Count(2), 0);
    EXPECT_EQ(tester.LastSecond(1, t0 + milliseconds(450)), 5);
    EXPECT_EQ(tester.LastSecond(1, t0 + milliseconds(1150)), 3) << "strokes at 200, 300 and 400 ms";
    EXPECT_EQ(tester.LastSecond(1, t0 + milliseconds(2000)), 0);
    ASSERT_EQ(tester.History().size(), 6u);
    EXPECT_EQ(tester.History().front().label, "B");
    EXPECT_TRUE(tester.History().front().slots.empty());
    EXPECT_EQ(tester.History()[1].slots, (std::vector<int>{1, 33}));

    tester.Clear();
    EXPECT_EQ(tester.Count(1), 0);
    EXPECT_EQ(tester.LastSecond(1, t0 + milliseconds(450)), 0);
    EXPECT_TRUE(tester.History().empty());
}

TEST(KeyStrokeTester, KeepsTheNewestHundredStrokes) {
    KeyStrokeTester tester;
    const ConfigImage image;
    for (int i = 0; i < 130; ++i) tester.Record(image, 0x04, 0, std::to_string(i), Clock::time_point{});
    ASSERT_EQ(tester.History().size(), KeyStrokeTester::kHistorySize);
    EXPECT_EQ(tester.History().front().label, "129");
    EXPECT_EQ(tester.History().back().label, "30");
}

TEST(KeyStrokeTester, WithTheFixedKeySetMatchesNoSlot) {
    const ConfigImage image = TwoInputs().Slot(1, 0, 0x04).Byte(ConfigByte::KeySet, 1);
    KeyStrokeTester tester;
    EXPECT_TRUE(BoardSendsFixedKeySet(image));
    EXPECT_TRUE(tester.Record(image, 0x04, 0, "A", Clock::time_point{}).slots.empty());
    EXPECT_EQ(tester.Count(1), 0);
}

}  // namespace
}  // namespace velkor
