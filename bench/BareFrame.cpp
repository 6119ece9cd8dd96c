#include "bench/BareFrame.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

namespace velkor::bench {
namespace {

constexpr long kFrameStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRAISED_BORDER;
constexpr int kRowHeight = 23;
const wxSize kSlotSize(128, kRowHeight);

const wxColour kPageColour(240, 240, 240);
const wxColour kNotebookColour(192, 192, 192);

const wxString kEncoderItems[] = {"Encoder", "Dual Encoder", "Encoder + PushBtn", "Encoder + Switch",
                                  "Pushbutton", "Switch (ON + OFF)", "-"};
const wxString kSwitchItems[] = {"Pushbutton", "ON - OFF", "-"};
const wxString kRatioItems[] = {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8"};

struct Box {
    wxPoint position;
    wxSize size;
    const char* text;
};

struct Command {
    const char* label;
    wxPoint position;
    const char* tooltip;
};

constexpr int kBoxTop = 20;
constexpr int kBoxHeight = 213;

const Box kTopBoxes[] = {
    {{21, 18}, {200, 56}, "Encoder Board"},
    {{230, 18}, {200, 56}, "Device Data"},
    {{441, 18}, {200, 56}, "Configuration File"},
    {{650, 18}, {104, 56}, "Program"},
};
const Command kCommands[] = {
    {"Write", {341, 40}, "Write configuration to encoder unit"},
    {"Load", {457, 39}, "Load a configuration file"},
    {"Read", {245, 40}, "Read configuration from encoder unit"},
    {"Exit", {664, 39}, "Quit Program"},
    {"Refresh", {134, 40}, "Re-enumerate USB devices"},
    {"Save", {551, 39}, "Save current configuration to file"},
};
const Box kEncoderPageBoxes[] = {
    {{6, kBoxTop}, {51, kBoxHeight}, "Ratio"},       {{60, kBoxTop}, {124, kBoxHeight}, "Function"},
    {{187, kBoxTop}, {131, kBoxHeight}, "UP / On"},  {{321, kBoxTop}, {131, kBoxHeight}, "DOWN / Off"},
    {{455, kBoxTop}, {131, kBoxHeight}, "UP / On"},  {{589, kBoxTop}, {131, kBoxHeight}, "DOWN / Off"},
};
const Box kSwitchPageBoxes[] = {
    {{4, kBoxTop}, {94, kBoxHeight}, "Function"},  {{99, kBoxTop}, {131, kBoxHeight}, "On"},
    {{231, kBoxTop}, {131, kBoxHeight}, "Off"},    {{363, kBoxTop}, {95, kBoxHeight}, "Function"},
    {{459, kBoxTop}, {131, kBoxHeight}, "On"},     {{591, kBoxTop}, {131, kBoxHeight}, "Off"},
};

template <std::size_t N>
wxStaticBox* MakeBoxes(wxWindow* parent, const Box (&boxes)[N]) {
    wxStaticBox* first = nullptr;
    for (const Box& box : boxes) {
        auto* made = new wxStaticBox(parent, wxID_ANY, box.text, box.position, box.size);
        if (!first) first = made;
    }
    return first;
}

template <std::size_t N>
wxChoice* MakeChoice(wxWindow* parent, wxPoint position, wxSize size, const wxString (&items)[N], const char* tooltip) {
    auto* choice = new wxChoice(parent, wxID_ANY, position, size, static_cast<int>(N), items);
    if (tooltip) choice->SetToolTip(tooltip);
    choice->SetSelection(wxNOT_FOUND);
    return choice;
}

wxPanel* MakePage(wxNotebook* notebook, const char* tabText) {
    auto* page = new wxPanel(notebook, wxID_ANY, wxPoint(4, 26), wxSize(726, 234), wxBORDER_STATIC);
    page->SetBackgroundColour(kPageColour);
    notebook->AddPage(page, tabText, false);
    return page;
}

int ModuleRowY(int m) { return 38 + 24 * (m - 1); }

}  // namespace

wxColour MainWindowColour() { return wxColour(220, 230, 250, 255); }

BareFrame::BareFrame() : wxFrame(nullptr, wxID_ANY, "Keyboard Configuration Utility", wxDefaultPosition, wxDefaultSize, kFrameStyle) {
    MakeBoxes(this, kTopBoxes);
    for (const Command& command : kCommands)
        (new wxButton(this, wxID_ANY, command.label, command.position, wxSize(75, 25)))->SetToolTip(command.tooltip);
    auto* selection = new wxChoice(this, wxID_ANY, wxPoint(34, 41), wxSize(85, 23));
    selection->SetToolTip("Encoder Modules Attached to the USB");
    selection->SetSelection(wxNOT_FOUND);
    auto* keySet = new wxButton(this, wxID_ANY, "Use HIDMacros -->", wxPoint(617, 353), wxSize(128, 25));
    keySet->SetToolTip("Toggle fixed and editable key set");
    auto* statusBar = new wxStatusBar(this, wxID_ANY, wxSTB_DEFAULT_STYLE);

    auto* notebook = new wxNotebook(this, wxID_ANY, wxPoint(20, 85), wxSize(734, 264), wxBORDER_SIMPLE | wxTRANSPARENT_WINDOW);
    notebook->SetBackgroundColour(kNotebookColour);

    // First page: eight modules, each with a ratio, a function and four slots.
    wxPanel* encoderPage = MakePage(notebook, "Encoder 1 ... 8 / Switches 1 ... 16");
    MakeBoxes(encoderPage, kEncoderPageBoxes)->SetBackgroundColour(kPageColour);
    for (int m = 1; m <= kModuleCount; ++m)
        ratioChoices[m - 1] = MakeChoice(encoderPage, {9, ModuleRowY(m)}, {45, kRowHeight}, kRatioItems, "Output/Input pulse ratio");
    for (int m = 1; m <= kModuleCount; ++m)
        moduleChoices[m - 1] = MakeChoice(encoderPage, {63, ModuleRowY(m)}, {118, kRowHeight}, kEncoderItems, "Select input function");
    constexpr int kColumnX[] = {189, 323, 457, 591};
    for (int column = 0; column < 4; ++column)
        for (int m = 1; m <= kModuleCount; ++m)
            slotButtons[column * 8 + m - 1] = new wxButton(encoderPage, wxID_ANY, "", wxPoint(kColumnX[column], ModuleRowY(m)), kSlotSize);

    // Second page: switches 17..32 in two halves, each a function and an On and Off slot.
    wxPanel* switchPage = MakePage(notebook, "Switches 17 ... 32");
    MakeBoxes(switchPage, kSwitchPageBoxes);
    struct Half {
        int firstSwitch, choiceX, onX, offX, firstOnSlot, firstOffSlot;
        int (*choiceY)(int row);
        int (*buttonY)(int row);
    };
    const Half halves[] = {
        {17, 7, 101, 233, 33, 41, [](int r) { return r == 1 ? 39 : 62 + 24 * (r - 2); }, [](int r) { return 38 + 24 * (r - 1); }},
        {25, 367, 461, 593, 49, 57, [](int r) { return 37 + 24 * (r - 1); }, [](int r) { return 37 + 24 * (r - 1); }},
    };
    for (const Half& half : halves) {
        for (int r = 1; r <= 8; ++r)
            switchChoices[half.firstSwitch + r - 1 - kFirstSwitch] =
                MakeChoice(switchPage, {half.choiceX, half.choiceY(r)}, {88, kRowHeight}, kSwitchItems, nullptr);
        for (const auto& [x, firstSlot] : {std::pair{half.onX, half.firstOnSlot}, std::pair{half.offX, half.firstOffSlot}})
            for (int r = 1; r <= 8; ++r)
                slotButtons[firstSlot + r - 2] = new wxButton(switchPage, wxID_ANY, "", wxPoint(x, half.buttonY(r)), kSlotSize);
    }

    // Third page: key-stroke timing and the firmware version.
    wxPanel* parameterPage = MakePage(notebook, "Parameter");
    new wxStaticBox(parameterPage, wxID_ANY, "Key Strokes", wxPoint(22, 14), wxSize(226, 120));
    new wxStaticBox(parameterPage, wxID_ANY, "Firmware Version", wxPoint(271, 14), wxSize(108, 63));
    new wxStaticText(parameterPage, wxID_ANY, "Length [ms]", wxPoint(32, 42));
    new wxStaticText(parameterPage, wxID_ANY, "Overrun", wxPoint(32, 98));
    new wxStaticText(parameterPage, wxID_ANY, "Space [ms]", wxPoint(32, 70));
    lengthField = new wxTextCtrl(parameterPage, wxID_ANY, "0", wxPoint(123, 40), wxSize(50, 19), wxTE_CENTRE);
    spaceField = new wxTextCtrl(parameterPage, wxID_ANY, "0", wxPoint(123, 69), wxSize(50, 19), wxTE_CENTRE);
    new wxButton(parameterPage, wxID_ANY, "OFF", wxPoint(121, 96), wxSize(54, 23));
    new wxStaticText(parameterPage, wxID_ANY, "( 1 ... 250 )", wxPoint(182, 42));
    new wxStaticText(parameterPage, wxID_ANY, "( 1 ... 250 )", wxPoint(182, 71));
    new wxStaticText(parameterPage, wxID_ANY, "0.0.0.0", wxPoint(306, 41));

    new wxStaticText(this, wxID_ANY, "V 1.5", wxPoint(23, 358));

    SetStatusBar(statusBar);
    SetIcon(wxNullIcon);
    SetSize(8, 8, 780, 436);
    Center(wxBOTH);
}

}  // namespace velkor::bench
