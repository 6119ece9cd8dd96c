// The rows of the encoder modules and of switches 17 to 32: what a function
// or ratio pick stores, and which slot buttons each function leaves usable.
#include <array>
#include <optional>
#include <string>

#include "FrameFixture.h"
#include "frame/VelkorIds.h"
#include "model/InputFunctions.h"
#include "model/KeyLabel.h"

namespace velkor::test {
namespace {

constexpr bool U = true;   // usable: enabled, labelled with the slot's key stroke
constexpr bool I = false;  // idle: disabled, labelled " "

// A key stroke of its own in every slot, so that a label left from another
// slot or an earlier state shows.
ConfigImage WithDistinctSlots() { return TestImage().Keys(0); }

struct ModuleRowCase {
    int selection;
    const char* item;           // the choice item at that selection
    std::uint8_t functionByte;  // stored by the pick; for no selection one that no item shows
    std::array<bool, 4> slots;  // slots m, m + 8, m + 16, m + 24
    bool ratioOffered;
};

constexpr ModuleRowCase kModuleRows[] = {
    {kNoSelection, nullptr, 64, {U, U, I, I}, true},
    {0, "Encoder", 1, {U, U, I, I}, true},
    {1, "Dual Encoder", 2, {U, U, U, U}, true},
    {2, "Encoder + PushBtn", 4, {U, U, U, I}, true},
    {3, "Encoder + Switch", 8, {U, U, U, U}, true},
    {4, "Pushbutton", 16, {U, I, U, I}, false},
    {5, "Switch (ON + OFF)", 32, {U, U, U, U}, false},
    {6, "-", 0, {I, I, I, I}, false},
};

struct SwitchRowCase {
    int selection;
    const char* item;
    std::uint8_t functionByte;
    bool on;
    bool off;
};

// With no selection both slots are idle on every switch, 19 included: the
// input uses no slot we could show.
constexpr SwitchRowCase kSwitchRows[] = {
    {kNoSelection, nullptr, 8, I, I},
    {0, "Pushbutton", 16, U, I},
    {1, "ON - OFF", 32, U, U},
    {2, "-", 0, I, I},
};

class InputsTest : public FrameTest {
protected:
    void ExpectSlot(int slot, bool usable, const std::string& context) {
        SCOPED_TRACE(context + ", slot " + std::to_string(slot));
        EXPECT_EQ(frame->SlotButton(slot)->IsEnabled(), usable);
        const std::string label = usable ? SlotLabel(frame->Image(), slot - 1) : " ";
        EXPECT_EQ(frame->SlotButton(slot)->GetLabel().utf8_string(), label);
    }

    void ExpectModuleRow(int m, const ModuleRowCase& row, const std::string& context) {
        const auto slots = ModuleSlots(m);
        for (std::size_t i = 0; i < slots.size(); ++i) ExpectSlot(slots[i], row.slots[i], context);
        wxChoice* ratio = RatioChoice(*frame, m);
        EXPECT_EQ(ratio->IsEnabled(), row.ratioOffered) << context;
        const int shown = row.ratioOffered ? RatioChoiceIndex(frame->Image().Configuration[ModuleRatioOffset(m)]) : kNoSelection;
        EXPECT_EQ(ratio->GetSelection(), shown) << context;
    }

    void ExpectSwitchRow(int k, const SwitchRowCase& row, const std::string& context) {
        ExpectSlot(SwitchOnSlot(k), row.on, context);
        ExpectSlot(SwitchOffSlot(k), row.off, context);
    }

    // The window state without the controls of one input's row.
    WindowState OutsideRow(std::initializer_list<std::string> rowControls, std::initializer_list<int> rowSlots) const {
        WindowState state = CaptureWindowState();
        for (const std::string& control : rowControls) state.erase(control);
        for (int slot : rowSlots) state.erase("slot " + std::to_string(slot));
        return state;
    }
    WindowState OutsideModuleRow(int m) const {
        const auto slots = ModuleSlots(m);
        const std::string name = "module " + std::to_string(m);
        return OutsideRow({name + " function", name + " ratio"}, {slots[0], slots[1], slots[2], slots[3]});
    }
    WindowState OutsideSwitchRow(int k) const {
        return OutsideRow({"switch " + std::to_string(k) + " function"}, {SwitchOnSlot(k), SwitchOffSlot(k)});
    }
};

TEST_F(InputsTest, ModuleFunctionPickStoresItsByteAndSetsTheRow) {
    ConfigImage memory = WithDistinctSlots();
    for (int m = 1; m <= kModuleCount; ++m) memory.Configuration[ModuleRatioOffset(m)] = static_cast<std::uint8_t>(m);
    PlugBoard(0, "VK1", memory);
    Start();
    const ConfigImage before = frame->Image();
    for (int m = 1; m <= kModuleCount; ++m) {
        for (const ModuleRowCase& row : kModuleRows) {
            if (row.selection == kNoSelection) continue;  // no user can pick nothing
            const std::string context = "module " + std::to_string(m) + ", " + row.item;
            const WindowState others = OutsideModuleRow(m);
            ASSERT_EQ(ModuleFunctionChoice(*frame, m)->GetString(static_cast<unsigned>(row.selection)), row.item);

            Pick(ModuleFunctionChoice(*frame, m), row.selection);

            EXPECT_EQ(frame->Image().Configuration[ModuleFunctionOffset(m)], row.functionByte) << context;
            ExpectModuleRow(m, row, context);
            EXPECT_EQ(DescribeChanges(others, OutsideModuleRow(m)), "") << context;
        }
    }
    // Picks store function bytes only: ratios and the keys of idle slots stay.
    ConfigImage expected = before;
    for (int m = 1; m <= kModuleCount; ++m) expected.Configuration[ModuleFunctionOffset(m)] = 0;  // "-" came last
    EXPECT_TRUE(frame->Image() == expected);
}

TEST_F(InputsTest, ModuleRowsFollowTheFunctionByteOnARead) {
    Start();
    // Forward and backward, so that each row also goes the other way between two states.
    std::vector<ModuleRowCase> order(std::begin(kModuleRows), std::end(kModuleRows));
    order.insert(order.end(), std::rbegin(kModuleRows), std::rend(kModuleRows));
    for (const ModuleRowCase& row : order) {
        ConfigImage memory = WithDistinctSlots();
        for (int m = 1; m <= kModuleCount; ++m) {
            memory.Configuration[ModuleFunctionOffset(m)] = row.functionByte;
            memory.Configuration[ModuleRatioOffset(m)] = static_cast<std::uint8_t>(9 - m);
        }
        ReadBoardHolding(memory);
        for (int m = 1; m <= kModuleCount; ++m) {
            const std::string context = "module " + std::to_string(m) + ", function byte " + std::to_string(row.functionByte);
            EXPECT_EQ(ModuleFunctionChoice(*frame, m)->GetSelection(), row.selection) << context;
            ExpectModuleRow(m, row, context);
        }
        // Showing a byte no item stands for does not correct it.
        EXPECT_EQ(frame->Image().Configuration[ModuleFunctionOffset(1)], row.functionByte);
    }
}

TEST_F(InputsTest, RatioChoiceShowsTheRatioByteWhileAnEncoderFunctionIsShown) {
    struct Case {
        std::uint8_t ratioByte;
        int shown;  // selection of the ratio choice
    };
    constexpr Case kCases[] = {{0, 0}, {1, 0}, {3, 2}, {8, 7}, {9, kNoSelection}, {255, kNoSelection}};
    Start();
    for (const Case& c : kCases) {
        ReadBoardHolding(TestImage().EveryModule(1).EveryRatio(c.ratioByte));  // "Encoder"
        for (int m = 1; m <= kModuleCount; ++m) {
            SCOPED_TRACE("module " + std::to_string(m) + ", ratio byte " + std::to_string(c.ratioByte));
            EXPECT_TRUE(RatioChoice(*frame, m)->IsEnabled());
            EXPECT_EQ(RatioChoice(*frame, m)->GetSelection(), c.shown);
            EXPECT_EQ(frame->Image().Configuration[ModuleRatioOffset(m)], c.ratioByte);
        }
    }
}

TEST_F(InputsTest, RatioPickStoresItsIndexPlusOneAndChangesNothingElse) {
    PlugBoard(0, "VK1", TestImage(WithDistinctSlots()).EveryModule(2));  // "Dual Encoder"
    Start();
    const wxString status = Status();
    for (int m = 1; m <= kModuleCount; ++m)
        for (int index = 0; index < kRatioChoiceCount; ++index) {
            SCOPED_TRACE("module " + std::to_string(m) + ", item " + std::to_string(index));
            ASSERT_EQ(RatioChoice(*frame, m)->GetString(static_cast<unsigned>(index)), wxString::Format("1:%d", index + 1));
            ConfigImage expected = frame->Image();
            expected.Configuration[ModuleRatioOffset(m)] = static_cast<std::uint8_t>(index + 1);
            WindowState expectedWindow = CaptureWindowState();
            expectedWindow["module " + std::to_string(m) + " ratio"] = std::to_string(index) + " enabled";

            Pick(RatioChoice(*frame, m), index);

            EXPECT_TRUE(frame->Image() == expected);
            EXPECT_EQ(DescribeChanges(expectedWindow, CaptureWindowState()), "");
        }
    EXPECT_EQ(Status(), status);
}

TEST_F(InputsTest, IdleSlotsKeepTheirKeysAndShowThemWhenUsableAgain) {
    const ConfigImage memory = TestImage(WithDistinctSlots()).ModuleFunction(3, 2).ModuleRatio(3, 6);  // "Dual Encoder": all four slots usable
    PlugBoard(0, "VK1", memory);
    Start();

    Pick(ModuleFunctionChoice(*frame, 3), 4);  // "Pushbutton"
    EXPECT_EQ(frame->SlotButton(11)->GetLabel(), " ");
    EXPECT_EQ(frame->SlotButton(27)->GetLabel(), " ");
    EXPECT_EQ(RatioChoice(*frame, 3)->GetSelection(), kNoSelection);
    Pick(ModuleFunctionChoice(*frame, 3), 1);  // "Dual Encoder" again

    EXPECT_EQ(frame->SlotButton(11)->GetLabel().utf8_string(), SlotLabel(memory, 10));
    EXPECT_EQ(frame->SlotButton(27)->GetLabel().utf8_string(), SlotLabel(memory, 26));
    EXPECT_EQ(RatioChoice(*frame, 3)->GetSelection(), 5);
    EXPECT_TRUE(frame->Image().Modifier == memory.Modifier && frame->Image().UsageID == memory.UsageID);
}

TEST_F(InputsTest, SwitchFunctionPickStoresItsByteAndSetsItsTwoSlots) {
    PlugBoard(0, "VK1", WithDistinctSlots());
    Start();
    const ConfigImage before = frame->Image();
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k)
        for (const SwitchRowCase& row : kSwitchRows) {
            if (row.selection == kNoSelection) continue;
            const std::string context = "switch " + std::to_string(k) + ", " + row.item;
            const WindowState others = OutsideSwitchRow(k);
            ASSERT_EQ(SwitchFunctionChoice(*frame, k)->GetString(static_cast<unsigned>(row.selection)), row.item);

            Pick(SwitchFunctionChoice(*frame, k), row.selection);

            EXPECT_EQ(frame->Image().Configuration[SwitchFunctionOffset(k)], row.functionByte) << context;
            ExpectSwitchRow(k, row, context);
            EXPECT_EQ(DescribeChanges(others, OutsideSwitchRow(k)), "") << context;
        }
    ConfigImage expected = before;
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) expected.Configuration[SwitchFunctionOffset(k)] = 0;
    EXPECT_TRUE(frame->Image() == expected);
}

TEST_F(InputsTest, SwitchRowsFollowTheFunctionByteOnARead) {
    Start();
    std::vector<SwitchRowCase> order(std::begin(kSwitchRows), std::end(kSwitchRows));
    order.insert(order.end(), std::rbegin(kSwitchRows), std::rend(kSwitchRows));
    for (const SwitchRowCase& row : order) {
        ConfigImage memory = WithDistinctSlots();
        for (int k = kFirstSwitch; k <= kLastSwitch; ++k) memory.Configuration[SwitchFunctionOffset(k)] = row.functionByte;
        ReadBoardHolding(memory);
        for (int k = kFirstSwitch; k <= kLastSwitch; ++k) {
            const std::string context = "switch " + std::to_string(k) + ", function byte " + std::to_string(row.functionByte);
            EXPECT_EQ(SwitchFunctionChoice(*frame, k)->GetSelection(), row.selection) << context;
            ExpectSwitchRow(k, row, context);
        }
    }
}

TEST_F(InputsTest, SwitchWithoutSelectionShowsNoKeysOfTheConfigurationShownBefore) {
    // Every switch "ON - OFF" with one set of keys, then a board whose switch
    // bytes no item shows: no button may keep a key the image no longer holds.
    PlugBoard(0, "VK1", TestImage(WithDistinctSlots()).EverySwitch(32));
    Start();
    ReadBoardHolding(TestImage().EverySwitch(8));

    for (int k = kFirstSwitch; k <= kLastSwitch; ++k)
        for (int slot : {SwitchOnSlot(k), SwitchOffSlot(k)}) {
            SCOPED_TRACE("switch " + std::to_string(k) + ", slot " + std::to_string(slot));
            EXPECT_FALSE(frame->SlotButton(slot)->IsEnabled());
            EXPECT_EQ(frame->SlotButton(slot)->GetLabel(), " ");
        }
    // Switch 19's Off slot (43) among them, and the byte is sent back as it came.
    EXPECT_FALSE(frame->SlotButton(43)->IsEnabled());
    EXPECT_EQ(frame->Image().Configuration[SwitchFunctionOffset(19)], 8);
}

}  // namespace
}  // namespace velkor::test
