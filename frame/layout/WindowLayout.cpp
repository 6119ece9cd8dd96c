#include "frame/layout/WindowLayout.h"

#include <wx/defs.h>
#include <iterator>
#include <utility>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "frame/ControlFamilies.h"
#include "frame/VelkorIds.h"
#include "model/ConfigImage.h"
#include "model/FirmwareVersion.h"
#include "model/ProgramVersion.h"
#include "model/Translatable.h"

namespace velkor::layout {
namespace {

constexpr int kRowHeight = 23;
constexpr int kSlotWidth = 128;
constexpr int kColumnBoxY = 20, kColumnBoxHeight = 213;

// The column headings of a slot page.
struct ColumnBox {
    int id;
    int x;
    int width;
    const char* text;
};
constexpr ColumnBox kEncoderPageBoxes[] = {
    {1615, 6, 51, N_("Ratio")},         {1616, 60, 124, N_("Function")},   {1617, 187, 131, N_("UP / On")},
    {1618, 321, 131, N_("DOWN / Off")}, {1619, 455, 131, N_("UP / On")},   {1620, 589, 131, N_("DOWN / Off")},
};
constexpr ColumnBox kSwitchPageBoxes[] = {
    {1637, 4, 94, N_("Function")},   {1638, 99, 131, N_("On")},  {1639, 231, 131, N_("Off")},
    {1640, 363, 95, N_("Function")}, {1641, 459, 131, N_("On")}, {1642, 591, 131, N_("Off")},
};

// Encoder page: one row per module, 24 pixels apart; four slot columns.
constexpr int ModuleRowY(int module) { return 38 + 24 * (module - 1); }
constexpr int kRatioX = 9, kRatioWidth = 45;
// As wide as its box allows: the longest function shows whole.
constexpr int kModuleFunctionX = 61, kModuleFunctionWidth = 121;
constexpr int kEncoderSlotColumnX[] = {189, 323, 457, 591};  // slots 1-8, 9-16, 17-24, 25-32

// Switch page: two halves of eight switches, each a function and an On and
// an Off column.  The halves are not aligned: the right one sits a pixel
// higher, and the first left-hand choice a pixel lower than the rest of its
// column.
struct SwitchHalf {
    int firstSwitch;
    int choiceX, onX, offX;
    int firstOnSlot, firstOffSlot;
    int (*choiceY)(int row);
    int (*slotY)(int row);
};
constexpr int kSwitchFunctionWidth = 88;
constexpr SwitchHalf kSwitchHalves[] = {
    {17, 7, 101, 233, 33, 41, [](int r) { return r == 1 ? 39 : 62 + 24 * (r - 2); }, [](int r) { return 38 + 24 * (r - 1); }},
    {25, 367, 461, 593, 49, 57, [](int r) { return 37 + 24 * (r - 1); }, [](int r) { return 37 + 24 * (r - 1); }},
};

std::string Numbered(const char* stem, int number) { return stem + std::to_string(number); }

Control Single(Kind kind, Role role, int id, Parent parent, int x, int y, int width, int height, std::string text,
               const char* tooltip = nullptr, long style = 0, std::string name = {}) {
    return {kind, role, 0, id, parent, x, y, width, height, std::move(text), tooltip, style, std::move(name), Items::None,
            Background::Toolkit};
}

Control Command(Role role, int id, int x, int y, const char* label, const char* name, const char* tooltip, int width = 75) {
    return Single(Kind::Button, role, id, Parent::Frame, x, y, width, 25, label, tooltip, 0, name);
}

Control Page(Role role, int id, const char* tab) {
    Control page = Single(Kind::Page, role, id, Parent::Notebook, 4, 26, 726, 234, tab, nullptr, wxBORDER_STATIC);
    page.background = Background::Page;
    return page;
}

Control Slot(int slot, Parent page, int x, int y) {
    return {Kind::Button, Role::Slot, slot, ids::SlotButton(slot), page, x, y, kSlotWidth, kRowHeight, "", kSlotTooltip, 0,
            Numbered("WxButton", SlotButtonNumber(slot)), Items::None, Background::Toolkit};
}

template <std::size_t N>
void AddColumnBoxes(std::vector<Control>& controls, Parent page, const ColumnBox (&boxes)[N]) {
    for (const ColumnBox& box : boxes)
        controls.push_back(Single(Kind::Box, Role::Decoration, box.id, page, box.x, kColumnBoxY, box.width, kColumnBoxHeight, box.text));
}

void AddEncoderPage(std::vector<Control>& controls) {
    controls.push_back(Page(Role::EncoderPage, ids::EncoderPage, N_("Encoder 1 ... 8 / Switches 1 ... 16")));
    AddColumnBoxes(controls, Parent::EncoderPage, kEncoderPageBoxes);
    controls[controls.size() - std::size(kEncoderPageBoxes)].background = Background::Page;  // the "Ratio" box
    for (int m = 1; m <= kModuleCount; ++m)
        controls.push_back({Kind::Choice, Role::Ratio, m, ids::kRatioChoice[m - 1], Parent::EncoderPage, kRatioX, ModuleRowY(m),
                            kRatioWidth, kRowHeight, "", N_("Output/Input pulse ratio"), 0, Numbered("WxChoice", RatioChoiceNumber(m)),
                            Items::Ratios, Background::Toolkit});
    for (int m = 1; m <= kModuleCount; ++m)
        controls.push_back({Kind::Choice, Role::ModuleFunction, m, ids::kModuleFunctionChoice[m - 1], Parent::EncoderPage,
                            kModuleFunctionX, ModuleRowY(m), kModuleFunctionWidth, kRowHeight, "", N_("Select input function"), 0,
                            Numbered("WxChoice", ModuleFunctionChoiceNumber(m)), Items::EncoderFunctions, Background::Toolkit});
    for (int column = 0; column < 4; ++column)
        for (int m = 1; m <= kModuleCount; ++m)
            controls.push_back(Slot(column * kModuleCount + m, Parent::EncoderPage, kEncoderSlotColumnX[column], ModuleRowY(m)));
}

void AddSwitchPage(std::vector<Control>& controls) {
    controls.push_back(Page(Role::SwitchPage, ids::SwitchPage, N_("Switches 17 ... 32")));
    AddColumnBoxes(controls, Parent::SwitchPage, kSwitchPageBoxes);
    for (const SwitchHalf& half : kSwitchHalves) {
        for (int r = 1; r <= 8; ++r) {
            const int sw = half.firstSwitch + r - 1;
            controls.push_back({Kind::Choice, Role::SwitchFunction, sw, ids::kSwitchFunctionChoice[sw - kFirstSwitch],
                                Parent::SwitchPage, half.choiceX, half.choiceY(r), kSwitchFunctionWidth, kRowHeight, "", nullptr, 0,
                                Numbered("WxChoice", SwitchChoiceNumber(sw)), Items::SwitchFunctions, Background::Toolkit});
        }
        for (const auto& [x, firstSlot] : {std::pair{half.onX, half.firstOnSlot}, std::pair{half.offX, half.firstOffSlot}})
            for (int r = 1; r <= 8; ++r) controls.push_back(Slot(firstSlot + r - 1, Parent::SwitchPage, x, half.slotY(r)));
    }
}

void AddParameterPage(std::vector<Control>& controls) {
    constexpr Parent page = Parent::ParameterPage;
    constexpr int kText = kToolkitSize;
    controls.push_back(Page(Role::ParameterPage, ids::ParameterPage, N_("Parameter")));
    const Control parameters[] = {
        Single(Kind::Box, Role::Decoration, ids::BoxKeyStrokes, page, 22, 14, 226, 120, N_("Key Strokes")),
        Single(Kind::Box, Role::Decoration, ids::BoxFirmwareVersion, page, 271, 14, 108, 63, N_("Firmware Version")),
        Single(Kind::Label, Role::Decoration, ids::WxStaticText1, page, 32, 42, kText, kText, N_("Length [ms]"), nullptr, 0, "WxStaticText1"),
        Single(Kind::Label, Role::Decoration, ids::WxStaticText2, page, 32, 98, kText, kText, N_("Overrun"), nullptr, 0, "WxStaticText2"),
        Single(Kind::Label, Role::Decoration, ids::WxStaticText3, page, 32, 70, kText, kText, N_("Space [ms]"), nullptr, 0, "WxStaticText3"),
        Single(Kind::TextField, Role::Length, ids::WxEdit1, page, 123, 40, 50, 19, "0", nullptr, wxTE_CENTRE, "WxEdit1"),
        Single(Kind::TextField, Role::Space, ids::WxEdit2, page, 123, 69, 50, 19, "0", nullptr, wxTE_CENTRE, "WxEdit2"),
        Single(Kind::Button, Role::Overrun, ids::WxButton72, page, 121, 96, 54, 23, N_("OFF"), nullptr, 0, "WxButton72"),
        Single(Kind::Label, Role::Decoration, ids::WxStaticText4, page, 182, 42, kText, kText, "( 1 ... 250 )", nullptr, 0, "WxStaticText4"),
        Single(Kind::Label, Role::Decoration, ids::WxStaticText5, page, 182, 71, kText, kText, "( 1 ... 250 )", nullptr, 0, "WxStaticText5"),
        Single(Kind::Label, Role::FirmwareVersion, ids::WxStaticText6, page, 306, 41, kText, kText, kInitialFirmwareVersionText,
               nullptr, 0, "WxStaticText6"),
        // The page's free right-hand side: the configuration on paper.
        Single(Kind::Box, Role::Decoration, ids::BoxSheet, page, 400, 14, 320, 56, N_("Sheet")),
        Single(Kind::Button, Role::PrintSheet, ids::PrintSheet, page, 414, 36, 140, 25, N_("Print\u2026"),
               N_("Print the configuration with its names and notes"), 0, "PrintSheet"),
        Single(Kind::Button, Role::ExportSheet, ids::ExportSheet, page, 566, 36, 140, 25, N_("Export sheet\u2026"),
               N_("Save the configuration as a sheet to print, labels for the panel or rows for a spreadsheet"), 0,
               "ExportSheet"),
        // The stroke check's list of findings.
        Single(Kind::Box, Role::Decoration, ids::BoxStrokes, page, 400, 84, 320, 56, N_("Strokes")),
        Single(Kind::Button, Role::CheckStrokes, ids::CheckStrokesButton, page, 412, 106, 140, 25, N_("Check strokes\u2026"),
               N_("List the strokes that may not reach the program, to dismiss or heed each"), 0, "CheckStrokes"),
    };
    controls.insert(controls.end(), std::begin(parameters), std::end(parameters));
}

std::vector<Control> BuildControls() {
    constexpr Parent frame = Parent::Frame;
    std::vector<Control> controls = {
        Single(Kind::Box, Role::Decoration, ids::BoxEncoderBoard, frame, 21, 18, 200, 56, N_("Encoder Board")),
        Single(Kind::Box, Role::Decoration, ids::BoxDeviceData, frame, 230, 18, 200, 56, N_("Device Data")),
        Single(Kind::Box, Role::Decoration, ids::BoxConfigurationFile, frame, 441, 18, 200, 56, N_("Configuration File")),
        Single(Kind::Box, Role::Decoration, ids::BoxProgram, frame, 650, 18, 104, 56, N_("Program")),
        Command(Role::Write, ids::WxButton1, 341, 40, N_("Write"), "WxButton1", N_("Write configuration to encoder unit")),
        Command(Role::Load, ids::WxButton2, 457, 39, N_("Load"), "WxButton2", N_("Load a configuration file")),
        Command(Role::Read, ids::WxButton3, 245, 40, N_("Read"), "WxButton3", N_("Read configuration from encoder unit")),
        Command(Role::Exit, ids::WxButton4, 664, 39, N_("Exit"), "WxButton4", N_("Quit Program")),
        Command(Role::Refresh, ids::WxButton5, 151, 40, N_("Refresh"), "WxButton5", N_("Re-enumerate USB devices"), 64),
        Command(Role::Save, ids::WxButton6, 551, 39, N_("Save"), "WxButton6", N_("Save current configuration to file")),
        // Wide enough for a serial number of twelve characters; Refresh,
        // beside it, is only as wide as its word.
        Single(Kind::Choice, Role::BoardList, ids::Selection, frame, 27, 41, 122, 23, "", kBoardListTooltip, 0,
               "Selection"),
        Single(Kind::Button, Role::KeySet, ids::WxButton71, frame, 617, 353, 128, 25, N_("Use HIDMacros -->"),
               N_("Toggle fixed and editable key set"), 0, "WxButton71"),
        Single(Kind::StatusBar, Role::StatusBar, ids::StatusBar, frame, 0, 0, kToolkitSize, kToolkitSize, "", nullptr,
               wxSTB_DEFAULT_STYLE, "statusBar"),
        Single(Kind::Notebook, Role::Notebook, ids::Notebook, frame, 20, 85, 734, 264, "", nullptr,
               wxBORDER_SIMPLE | wxTRANSPARENT_WINDOW),
    };
    controls.back().background = Background::Notebook;
    AddEncoderPage(controls);
    AddSwitchPage(controls);
    AddParameterPage(controls);
    // The key tester and the Names page build their own controls.  Names
    // comes last, so that the pages users know keep their places.
    controls.push_back(Page(Role::TestPage, ids::TestPage, N_("Test")));
    controls.push_back(Page(Role::NamesPage, ids::NamesPage, N_("Names")));
    controls.push_back(Single(Kind::Label, Role::ProgramVersion, ids::WxStaticText7, frame, 23, 358, kToolkitSize, kToolkitSize,
                              kProgramVersionLabel, nullptr, 0, "WxStaticText7"));
    return controls;
}

}  // namespace

const std::vector<Control>& Controls() {
    static const std::vector<Control> controls = BuildControls();
    return controls;
}

}  // namespace velkor::layout
