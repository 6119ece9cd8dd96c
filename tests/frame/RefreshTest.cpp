// The whole window rebuilt from the image after a read of a board: function
// and ratio choices, slot buttons, timing fields, key-set and overrun
// buttons, and the firmware version.
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "FrameFixture.h"
#include "KeyLabelRows.h"
#include "frame/VelkorIds.h"
#include "model/InputFunctions.h"

namespace velkor::test {
namespace {

const wxColour kWhite(255, 255, 255);
const wxColour kYellow(255, 255, 0);
const wxColour kArmed(240, 200, 200);

// Every input in use and a key in every slot.
ConfigImage EverythingInUse() {
    return TestImage().EveryModule(2).EveryRatio(4).EverySwitch(32).LetterKeys(0);  // modules "Dual Encoder"
}

class RefreshTest : public FrameTest {
protected:
    wxString Shown(int id) const {
        if (auto* field = wxDynamicCast(Find(id), wxTextCtrl)) return field->GetValue();
        return Find(id)->GetLabel();
    }
};

TEST_F(RefreshTest, AllFunctionsZeroShowsEveryInputUnused) {
    PlugBoard(0, "VK1", EverythingInUse());
    Start();
    ConfigImage unused = EverythingInUse();
    for (std::size_t byte = 0; byte < 32; ++byte) unused.Configuration[byte] = 0;

    ReadBoardHolding(unused);

    for (int m = 1; m <= kModuleCount; ++m) {
        EXPECT_EQ(ModuleFunctionChoice(*frame, m)->GetStringSelection(), "-") << "module " << m;
        EXPECT_FALSE(RatioChoice(*frame, m)->IsEnabled()) << "module " << m;
        EXPECT_EQ(RatioChoice(*frame, m)->GetSelection(), kNoSelection) << "module " << m;
    }
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k)
        EXPECT_EQ(SwitchFunctionChoice(*frame, k)->GetStringSelection(), "-") << "switch " << k;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_FALSE(frame->SlotButton(slot)->IsEnabled()) << "slot " << slot;
        EXPECT_EQ(frame->SlotButton(slot)->GetLabel(), " ") << "slot " << slot;
    }
}

TEST_F(RefreshTest, DualEncoderShowsItsRatioAndItsFourKeys) {
    const int kSlots[] = {1, 9, 17, 25};
    const std::uint8_t kModifiers[] = {0, 1, 2, 4};
    const std::uint8_t kUsages[] = {0x04, 0x05, 0x3B, 0x2C};
    TestImage memory;
    memory.ModuleFunction(1, 2).ModuleRatio(1, 3);
    for (std::size_t i = 0; i < 4; ++i) memory.Slot(kSlots[i], kModifiers[i], kUsages[i]);
    PlugBoard(0, "VK1", memory);

    Start();

    EXPECT_EQ(ModuleFunctionChoice(*frame, 1)->GetStringSelection(), "Dual Encoder");
    EXPECT_TRUE(RatioChoice(*frame, 1)->IsEnabled());
    EXPECT_EQ(RatioChoice(*frame, 1)->GetStringSelection(), "1:3");
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(frame->SlotButton(kSlots[i])->IsEnabled()) << "slot " << kSlots[i];
        EXPECT_EQ(frame->SlotButton(kSlots[i])->GetLabel(), KeyLabelOf(kModifiers[i], kUsages[i])) << "slot " << kSlots[i];
    }
}

TEST_F(RefreshTest, KeySetByteSetsTheButtonsLookAndLocksTheSlotsOnlyWhenOne) {
    struct Case {
        std::uint8_t keySet;
        const wxColour& colour;
        const char* label;
        bool slotsLocked;
    };
    // Each read changes from the look of the one before.
    const Case kCases[] = {
        {1, kYellow, "Use My Own Keys ->", true}, {0, kWhite, "Use HidMacros -->", false},
        {2, kYellow, "Use My Own Keys ->", false}, {1, kYellow, "Use My Own Keys ->", true},
        {255, kYellow, "Use My Own Keys ->", false}, {0, kWhite, "Use HidMacros -->", false},
    };
    ConfigImage memory = EverythingInUse();
    memory.Configuration[ModuleFunctionOffset(1)] = 16;  // "Pushbutton": slots 9 and 25 idle
    Start();
    for (const Case& c : kCases) {
        SCOPED_TRACE("key set byte " + std::to_string(c.keySet));
        memory.Configuration[ConfigByte::KeySet] = c.keySet;

        ReadBoardHolding(memory);

        EXPECT_EQ(Button(ids::WxButton71)->GetBackgroundColour(), c.colour);
        EXPECT_EQ(Button(ids::WxButton71)->GetLabel(), c.label);
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const bool used = slot != 9 && slot != 25;
            EXPECT_EQ(frame->SlotButton(slot)->IsEnabled(), used && !c.slotsLocked) << "slot " << slot;
            // Locked slots keep the labels of their keys.
            const wxString label = used ? wxString::Format(" %c", 'A' + (slot - 1) % 26) : wxString(" ");
            EXPECT_EQ(frame->SlotButton(slot)->GetLabel(), label) << "slot " << slot;
        }
        EXPECT_EQ(frame->Image().Configuration[ConfigByte::KeySet], c.keySet);
    }
}

TEST_F(RefreshTest, ShowsTheTimingOverrunAndFirmwareBytes) {
    struct Case {
        std::uint8_t length, space, overrun, firmwareHigh, firmwareLow;
        const char *lengthText, *spaceText, *overrunLabel, *firmwareText;
    };
    const Case kCases[] = {
        {5, 10, 7, 15, 3, "5", "10", "ON", "1.5.0.3"},
        {0, 255, 0, 0, 0, "0", "255", "OFF", "0.0.0.0"},
        {250, 0, 1, 255, 123, "250", "0", "ON", "19.5.c.3"},
        {250, 0, 0, 255, 123, "250", "0", "OFF", "19.5.c.3"},  // nothing but the overrun changed
    };
    Start();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("firmware ") + c.firmwareText);
        ReadBoardHolding(
            TestImage().Timing(c.length, c.space).Byte(ConfigByte::Overrun, c.overrun).Firmware(c.firmwareHigh, c.firmwareLow));

        EXPECT_EQ(Shown(ids::WxEdit1), c.lengthText);
        EXPECT_EQ(Shown(ids::WxEdit2), c.spaceText);
        EXPECT_EQ(Shown(ids::WxButton72), c.overrunLabel);
        EXPECT_EQ(Shown(ids::WxStaticText6), c.firmwareText);
        // The fields' text events store what they show: the bytes as read.
        EXPECT_EQ(frame->Image().Configuration[ConfigByte::Length], c.length);
        EXPECT_EQ(frame->Image().Configuration[ConfigByte::Space], c.space);
        EXPECT_EQ(frame->Image().Configuration[ConfigByte::Overrun], c.overrun);
    }
    // An overrun of 7 as read counts as on: the next click turns it off.
    ReadBoardHolding(TestImage().Byte(ConfigByte::Overrun, 7));
    Click(ids::WxButton72);
    EXPECT_EQ(frame->Image().Configuration[ConfigByte::Overrun], 0);
    EXPECT_EQ(Shown(ids::WxButton72), "OFF");
}

TEST_F(RefreshTest, FieldShowingTypedTextGetsTheReadValue) {
    // The field shows "7" as typed with a space; the board also holds 7.
    Start();
    TypeInto(ids::WxEdit1, " 7");
    ReadBoardHolding(TestImage().Byte(ConfigByte::Length, 7));
    EXPECT_EQ(Shown(ids::WxEdit1), "7");
    EXPECT_EQ(frame->Image().Configuration[ConfigByte::Length], 7);
}

TEST_F(RefreshTest, ReadDisarmsTheArmedSlot) {
    Start();
    Click(frame->SlotButton(12));
    ConfigImage memory = EverythingInUse();
    memory.Configuration[ConfigByte::KeySet] = 1;  // also when the read locks the slots

    ReadBoardHolding(memory);

    EXPECT_EQ(frame->ArmedSlot(), 0);
    EXPECT_NE(frame->SlotButton(12)->GetBackgroundColour(), kArmed);
    EXPECT_FALSE(frame->SlotButton(12)->IsEnabled());
}

TEST_F(RefreshTest, BytesOutsideTheirEncodingsAreShownAsFarAsPossibleAndKept) {
    TestImage built(EverythingInUse());
    built.ModuleFunction(2, 3)  // two bits: no function
        .ModuleRatio(2, 0)
        .ModuleRatio(3, 9)
        .SwitchFunction(20, 8)
        .Byte(ConfigByte::KeySet, 2)
        .Byte(ConfigByte::Overrun, 7)
        .Modifier(1, 0xFF);
    for (std::size_t reserved : {8, 15, 44, 45}) built.Byte(reserved, static_cast<std::uint8_t>(200 + reserved));
    const ConfigImage memory = built;
    const auto board = PlugBoard(0, "VK1", memory);
    Start();
    const ConfigImage asRead = frame->Image();

    EXPECT_EQ(ModuleFunctionChoice(*frame, 2)->GetSelection(), kNoSelection);
    EXPECT_EQ(RatioChoice(*frame, 2)->GetStringSelection(), "1:1");
    EXPECT_TRUE(RatioChoice(*frame, 3)->IsEnabled());
    EXPECT_EQ(RatioChoice(*frame, 3)->GetSelection(), kNoSelection);
    EXPECT_EQ(SwitchFunctionChoice(*frame, 20)->GetSelection(), kNoSelection);
    EXPECT_EQ(frame->SlotButton(1)->GetLabel(), KeyLabelOf(0xFF, 0x04));

    // Written back unchanged.
    for (std::size_t byte = 0; byte < ConfigByte::BoardBlockSize; ++byte)
        EXPECT_EQ(asRead.Configuration[byte], memory.Configuration[byte]) << "byte " << byte;
    Click(ids::WxButton1);
    EXPECT_EQ(Status(), " Configuration download complete");
    EXPECT_TRUE(platform.Memory(board) == memory);
}

}  // namespace
}  // namespace velkor::test
