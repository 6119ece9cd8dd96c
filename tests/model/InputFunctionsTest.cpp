/*
 * Checks how stored function and ratio bytes turn into choice indexes and back, which key slots a
 * selection leaves usable, and where each input keeps its bytes and slots. Expected results stand
 * in constant tables that the tests walk row by row, sharing no mutable state. The encoder and
 * switch byte tests go through one helper, which takes the functions under test as pointers.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/ConfigImage.h"
#include "model/InputFunctions.h"

namespace velkor {
namespace {

// Function byte -> choice index; every byte not listed shows no selection.
const std::map<int, int> kEncoderChoices = {{1, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {32, 5}, {0, 6}};
// Byte 0 is a real choice, the last one, unlike an unlisted byte such as 1, which gives
// kNoSelection.
const std::map<int, int> kSwitchChoices = {{16, 0}, {32, 1}, {0, 2}};

// The map must pair bytes and choices one to one, since the second loop expects each choice to
// give back the very byte that led to it.
void ExpectMappingAndInverse(const std::map<int, int>& choices, int (*toChoice)(std::uint8_t),
                             std::optional<std::uint8_t> (*toByte)(int), int choiceCount) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int byte = 0; byte <= 255; ++byte) {
        const auto found = choices.find(byte);
        EXPECT_EQ(toChoice(static_cast<std::uint8_t>(byte)), found == choices.end() ? kNoSelection : found->second)
            << "byte " << byte;
    }
    for (const auto& [byte, choice] : choices) EXPECT_EQ(toByte(choice), byte) << "choice " << choice;
    // No selection, or an index past the items, stores nothing.
    for (int choice : {kNoSelection, choiceCount, 1000}) EXPECT_EQ(toByte(choice), std::nullopt) << "choice " << choice;
}

TEST(InputFunctions, EncoderFunctionBytesAndTheirChoices) {
    ExpectMappingAndInverse(kEncoderChoices, Encoder, EncoderFunctionByte, kEncoderChoiceCount);
}

TEST(InputFunctions, SwitchFunctionBytesAndTheirChoices) {
    ExpectMappingAndInverse(kSwitchChoices, Switch, SwitchFunctionByte, kSwitchChoiceCount);
}

constexpr bool U = true;   // usable
constexpr bool I = false;  // idle

struct ModuleRowCase {
    int selection;
    std::array<bool, 4> slots;  // m, m + 8, m + 16, m + 24
    bool ratioOffered;
};

constexpr ModuleRowCase kModuleRowCases[] = {
    {kNoSelection, {U, U, I, I}, true},
    {0, {U, U, I, I}, true},  // "Encoder"
    {1, {U, U, U, U}, true},  // "Dual Encoder"
    {2, {U, U, U, I}, true},  // "Encoder + PushBtn"
    {3, {U, U, U, U}, true},  // "Encoder + Switch"
    {4, {U, I, U, I}, false}, // "Pushbutton"
    {5, {U, U, U, U}, false}, // "Switch (ON + OFF)"
    {6, {I, I, I, I}, false}, // "-"
};

TEST(InputFunctions, ModuleRowForEachSelection) {
    for (const ModuleRowCase& c : kModuleRowCases) {
        const ModuleRowState row = ModuleRow(c.selection);
        EXPECT_EQ(row.slotUsable, c.slots) << "selection " << c.selection;
        EXPECT_EQ(row.ratioOffered, c.ratioOffered) << "selection " << c.selection;
    }
}

struct SwitchRowCase {
    int selection;
    bool on;
    bool off;
};

// No selection idles both slots here, as selection 2 does; in the module table it matches
// selection 0 instead.
constexpr SwitchRowCase kSwitchRowCases[] = {
    {0, U, I},  // "Pushbutton"
    {1, U, U},  // "ON - OFF"
    {2, I, I},  // "-"
    {kNoSelection, I, I},
};

TEST(InputFunctions, SwitchRowForEachSelection) {
    for (const SwitchRowCase& c : kSwitchRowCases) {
        const SwitchRowState row = SwitchRow(c.selection);
        EXPECT_EQ(row.onUsable, c.on) << "selection " << c.selection;
        EXPECT_EQ(row.offUsable, c.off) << "selection " << c.selection;
    }
}

TEST(InputFunctions, RatioBytesAndTheirChoices) {
    // Bytes 0 and 1 share choice 0, which is stored back as 1, so a 0 does not survive the round
    // trip.
    const std::pair<int, int> byteToChoice[] = {{0, 0}, {1, 0}, {2, 1}, {8, 7}, {9, kNoSelection}, {255, kNoSelection}};
    for (const auto& [byte, choice] : byteToChoice)
        EXPECT_EQ(RatioChoiceIndex(static_cast<std::uint8_t>(byte)), choice) << "byte " << byte;
    for (int choice = 0; choice < kRatioChoiceCount; ++choice) EXPECT_EQ(RatioByte(choice), choice + 1);
    EXPECT_EQ(RatioByte(kNoSelection), std::nullopt);
    EXPECT_EQ(RatioByte(kRatioChoiceCount), std::nullopt);
}

// Where each input keeps its function byte and which key slots it owns.
struct ModuleMember {
    int module;
    std::size_t functionByte;
    std::size_t ratioByte;
    std::array<int, 4> slots;
};

// Slots count from 1 but byte offsets from 0: module m has its function byte at m - 1 and its
// ratio byte at m + 31, so module 8 uses 7 and 39.
constexpr ModuleMember kModuleMembers[] = {
    {1, 0, 32, {1, 9, 17, 25}},  {2, 1, 33, {2, 10, 18, 26}}, {3, 2, 34, {3, 11, 19, 27}}, {4, 3, 35, {4, 12, 20, 28}},
    {5, 4, 36, {5, 13, 21, 29}}, {6, 5, 37, {6, 14, 22, 30}}, {7, 6, 38, {7, 15, 23, 31}}, {8, 7, 39, {8, 16, 24, 32}},
};

TEST(InputFunctions, ModuleBytesAndSlots) {
    for (const ModuleMember& m : kModuleMembers) {
        EXPECT_EQ(ModuleFunctionOffset(m.module), m.functionByte) << "module " << m.module;
        EXPECT_EQ(ModuleRatioOffset(m.module), m.ratioByte) << "module " << m.module;
        EXPECT_EQ(ModuleSlots(m.module), m.slots) << "module " << m.module;
    }
}

struct SwitchMember {
    int sw;
    std::size_t functionByte;
    int onSlot;
    int offSlot;
};

// Eight on slots are followed by their eight off slots, so the off slot is the on slot plus 8, and
// the on slot jumps from 40 at switch 24 to 49 at switch 25. These rows fill slots 33 to 64, after
// the modules' 1 to 32, with none owned twice.
constexpr SwitchMember kSwitchMembers[] = {
    {17, 16, 33, 41}, {18, 17, 34, 42}, {19, 18, 35, 43}, {20, 19, 36, 44},
    {21, 20, 37, 45}, {22, 21, 38, 46}, {23, 22, 39, 47}, {24, 23, 40, 48},
    {25, 24, 49, 57}, {26, 25, 50, 58}, {27, 26, 51, 59}, {28, 27, 52, 60},
    {29, 28, 53, 61}, {30, 29, 54, 62}, {31, 30, 55, 63}, {32, 31, 56, 64},
};

TEST(InputFunctions, SwitchBytesAndSlots) {
    for (const SwitchMember& s : kSwitchMembers) {
        EXPECT_EQ(SwitchFunctionOffset(s.sw), s.functionByte) << "switch " << s.sw;
        EXPECT_EQ(SwitchOnSlot(s.sw), s.onSlot) << "switch " << s.sw;
        EXPECT_EQ(SwitchOffSlot(s.sw), s.offSlot) << "switch " << s.sw;
    }
}

}  // namespace
}  // namespace velkor
