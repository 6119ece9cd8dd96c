// The Parameter page (key-stroke length and space, overrun, firmware
// version) and the key-set switch below the notebook.
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

using DeviceId = SimulatedPlatform::DeviceId;
using RequestKind = SimulatedPlatform::RequestKind;

const wxColour kWhite(255, 255, 255);
const wxColour kYellow(255, 255, 0);
const wxColour kArmed(240, 200, 200);

struct TimingField {
    int id;
    std::size_t byte;
};
constexpr TimingField kTimingFields[] = {{ids::WxEdit1, ConfigByte::Length}, {ids::WxEdit2, ConfigByte::Space}};

class ParametersTest : public FrameTest {
protected:
    wxTextCtrl* Field(int id) const { return wxDynamicCast(Find(id), wxTextCtrl); }
    wxString FirmwareText() const { return wxDynamicCast(Find(ids::WxStaticText6), wxStaticText)->GetLabel(); }
    std::uint8_t Byte(std::size_t byte) const { return frame->Image().Configuration[byte]; }

    void ExpectEverySlotEnabled(bool enabled) const {
        for (int slot = 1; slot <= kSlotCount; ++slot) EXPECT_EQ(frame->SlotButton(slot)->IsEnabled(), enabled) << "slot " << slot;
    }
};

TEST_F(ParametersTest, TypingANumberStoresEachPrefixAsTyped) {
    Start();
    for (const TimingField& field : kTimingFields) {
        Field(field.id)->SetValue("");
        const std::uint8_t kPrefixes[] = {2, 25, 250};
        for (const char digit : std::string("250")) {
            Field(field.id)->AppendText(wxString(digit));
            const auto typed = static_cast<std::size_t>(Field(field.id)->GetValue().length());
            EXPECT_EQ(Byte(field.byte), kPrefixes[typed - 1]) << "byte " << field.byte << " after " << Field(field.id)->GetValue();
        }
    }
}

// A typed value is taken only when the byte holds it as typed and the board's
// range allows it; anything else keeps the byte, marks the field, and stops
// Write and Save with the same text until the field is valid again.
TEST_F(ParametersTest, TypedTimingOutsideOneTo250IsRefusedUntilCorrected) {
    struct Case {
        const char* text;
        int byte;  // -1: refused
    };
    const Case kCases[] = {{"250", 250}, {"300", -1}, {"0", -1},  {"251", -1}, {"-5", -1},
                           {"abc", -1},  {"", -1},    {" 7", 7},  {"12abc", -1}};
    const char* kProblems[] = {" Length must be 1 to 250 ms", " Space must be 1 to 250 ms"};
    const wxColour kPaleRed(255, 200, 200);
    const DeviceId board = PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    for (std::size_t f = 0; f < 2; ++f) {
        const TimingField& field = kTimingFields[f];
        for (const Case& c : kCases) {
            SCOPED_TRACE("byte " + std::to_string(field.byte) + ", text '" + c.text + "'");
            for (const TimingField& each : kTimingFields) TypeInto(each.id, "20");
            Click(ids::WxButton1);
            ASSERT_EQ(Status(), " Configuration download complete");
            const std::size_t sends = RequestedReportIds(platform, board, RequestKind::SendFeature).size();

            TypeInto(field.id, c.text);

            EXPECT_EQ(Field(field.id)->GetValue(), c.text);
            if (c.byte >= 0) {
                EXPECT_EQ(Byte(field.byte), c.byte);
                EXPECT_NE(Field(field.id)->GetBackgroundColour(), kPaleRed);
                continue;
            }
            EXPECT_EQ(Byte(field.byte), 20);
            EXPECT_EQ(Field(field.id)->GetBackgroundColour(), kPaleRed);
            EXPECT_EQ(Status(), kProblems[f]);
            Click(ids::WxButton1);
            EXPECT_EQ(Status(), kProblems[f]);
            Click(ids::WxButton6);
            EXPECT_EQ(Status(), kProblems[f]);
            EXPECT_TRUE(dialogs.proposedNames.empty()) << "Save must not ask for a file";
            EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::SendFeature).size(), sends) << "nothing sent";
        }
    }
}

// Write refused from another page shows the field that stops it, with the focus in it.
TEST_F(ParametersTest, WriteRefusedFromAnotherPageShowsTheField) {
    PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
    for (const TimingField& field : kTimingFields) {
        for (const TimingField& each : kTimingFields) TypeInto(each.id, "20");
        TypeInto(field.id, "0");
        ShowPage(0);
        ASSERT_TRUE(FocusOn(frame->SlotButton(1)));

        Click(ids::WxButton1);

        EXPECT_EQ(notebook->GetCurrentPage(), Find(ids::ParameterPage)) << field.byte;
        EXPECT_EQ(wxWindow::FindFocus(), Find(field.id)) << field.byte;
    }
}

// What a board or a file holds is shown and carried as it is, whatever it is.
TEST_F(ParametersTest, TimingFromABoardIsShownAndWrittenUnchanged) {
    const ConfigImage memory = TestImage(SampleBoardMemory(1)).Timing(0, 255);
    const DeviceId board = PlugBoard(0, "A1", memory);
    Start();
    EXPECT_EQ(Field(ids::WxEdit1)->GetValue(), "0");
    EXPECT_EQ(Field(ids::WxEdit2)->GetValue(), "255");
    EXPECT_EQ(Status(), " Configuration upload complete");

    Click(ids::WxButton1);

    EXPECT_EQ(Status(), " Configuration download complete");
    EXPECT_EQ(platform.Memory(board).Configuration[ConfigByte::Length], 0);
    EXPECT_EQ(platform.Memory(board).Configuration[ConfigByte::Space], 255);
}

TEST_F(ParametersTest, OverrunToggleFromEachStartingByte) {
    struct Toggle {
        std::uint8_t byteAfter;
        const char* label;
        const char* status;
    };
    struct Case {
        std::uint8_t start;
        const char* labelBefore;
        Toggle first;
        Toggle second;
    };
    const Toggle kOn{1, "ON", " Overrun enabled"};
    const Toggle kOff{0, "OFF", " Overrun Disabled"};
    const Case kCases[] = {{0, "OFF", kOn, kOff}, {1, "ON", kOff, kOn}, {2, "ON", kOff, kOn}};
    Start();
    for (const Case& c : kCases) {
        SCOPED_TRACE("overrun byte " + std::to_string(c.start));
        ReadBoardHolding(TestImage().Byte(ConfigByte::Overrun, c.start));
        EXPECT_EQ(Button(ids::WxButton72)->GetLabel(), c.labelBefore);
        for (const Toggle& expected : {c.first, c.second}) {
            ConfigImage image = frame->Image();
            image.Configuration[ConfigByte::Overrun] = expected.byteAfter;

            Click(ids::WxButton72);

            EXPECT_TRUE(frame->Image() == image) << "only the overrun byte may change";
            EXPECT_EQ(Button(ids::WxButton72)->GetLabel(), expected.label);
            EXPECT_EQ(Status(), expected.status);
        }
    }
}

TEST_F(ParametersTest, KeySetToggleLocksAndUnlocksEverySlotAndKeepsTheirLook) {
    const ConfigImage memory = TestImage()
                                   .ModuleFunction(1, 1)  // "Encoder": slots 1 and 9 usable, the rest idle
                                   .Usage(1, 0x04)
                                   .Usage(17, 0x05);  // idle slot 17 keeps its key and its blank label
    PlugBoard(0, "VK1", memory);
    Start();
    Click(frame->SlotButton(1));  // armed before the switch, which disarms it
    const ConfigImage image = frame->Image();
    WindowState window = CaptureWindowState();

    Click(ids::WxButton71);

    EXPECT_EQ(Byte(ConfigByte::KeySet), 1);
    EXPECT_EQ(Button(ids::WxButton71)->GetBackgroundColour(), kYellow);
    EXPECT_EQ(Button(ids::WxButton71)->GetLabel(), "Use My Own Keys -->");
    EXPECT_EQ(Status(), " Default key set for HIDMacros is used");
    ExpectEverySlotEnabled(false);
    EXPECT_EQ(frame->ArmedSlot(), 0);
    EXPECT_EQ(frame->SlotButton(1)->GetBackgroundColour(), kWhite);
    window["armed slot"] = "0";
    window["slot 1"] = "' A' enabled rgb(255, 255, 255)";

    Click(ids::WxButton71);

    EXPECT_EQ(Byte(ConfigByte::KeySet), 0);
    EXPECT_EQ(Button(ids::WxButton71)->GetBackgroundColour(), kWhite);
    EXPECT_EQ(Button(ids::WxButton71)->GetLabel(), "Use HidMacros -->");
    EXPECT_EQ(Status(), " Customer keys are used");
    ExpectEverySlotEnabled(true);  // also those that their input's function left idle
    // Labels and colours are as before; the slots that were idle are enabled now.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        std::string& shown = window["slot " + std::to_string(slot)];
        if (const auto at = shown.find(" disabled "); at != std::string::npos) shown.replace(at, 10, " enabled ");
    }
    EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");
    EXPECT_TRUE(frame->Image() == image);
}

TEST_F(ParametersTest, AnyNonZeroKeySetByteCountsAsTheHidMacrosSet) {
    PlugBoard(0, "VK1", TestImage().Byte(ConfigByte::KeySet, 2));
    Start();

    Click(ids::WxButton71);

    EXPECT_EQ(Byte(ConfigByte::KeySet), 0);
    EXPECT_EQ(Button(ids::WxButton71)->GetBackgroundColour(), kWhite);
    EXPECT_EQ(Status(), " Customer keys are used");
    ExpectEverySlotEnabled(true);
}

TEST_F(ParametersTest, FunctionPickUnderTheHidMacrosSetEnablesThatInputsSlotsOnly) {
    struct Case {
        const char* what;
        bool module;  // else a switch
        int input;
        int item;
        std::vector<int> enabledSlots;
    };
    const Case kCases[] = {
        {"module 1, Dual Encoder", true, 1, 1, {1, 9, 17, 25}},
        {"module 6, Pushbutton", true, 6, 4, {6, 22}},
        {"switch 18, ON - OFF", false, 18, 1, {34, 42}},
        {"switch 29, Pushbutton", false, 29, 0, {53}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Start();
        Click(ids::WxButton71);
        ASSERT_EQ(Byte(ConfigByte::KeySet), 1);

        Pick(c.module ? ModuleFunctionChoice(*frame, c.input) : SwitchFunctionChoice(*frame, c.input), c.item);

        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const bool enabled = std::find(c.enabledSlots.begin(), c.enabledSlots.end(), slot) != c.enabledSlots.end();
            EXPECT_EQ(frame->SlotButton(slot)->IsEnabled(), enabled) << "slot " << slot;
        }
        EXPECT_EQ(Byte(ConfigByte::KeySet), 1);
        EXPECT_EQ(Button(ids::WxButton71)->GetBackgroundColour(), kYellow);
        delete frame;
        frame = nullptr;
    }
}

TEST_F(ParametersTest, FirmwareVersionTextThroughItsThreeStates) {
    Build();
    EXPECT_EQ(FirmwareText(), "0.0.0.0");  // nothing read yet
    frame->Show();
    Activate();
    EXPECT_EQ(FirmwareText(), "-.-.-.-");  // no board found

    struct Case {
        std::uint8_t high;
        std::uint8_t low;
        const char* text;
    };
    const Case kCases[] = {{15, 3, "1.5.0.3"}, {0, 0, "0.0.0.0"}, {123, 255, "c.3.19.5"}, {99, 100, "9.9.a.0"}};
    for (const Case& c : kCases) {
        ReadBoardHolding(TestImage().Firmware(c.high, c.low));
        EXPECT_EQ(FirmwareText(), c.text) << "bytes " << int{c.high} << ", " << int{c.low};
    }
}

}  // namespace
}  // namespace velkor::test
