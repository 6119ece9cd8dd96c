// Construction of the main window: every control at its fixed place, in the
// order the tab traversal and the tests expect.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "model/InputFunctions.h"

namespace velkor {
namespace {

const wxColour kPageColour(240, 240, 240);
const wxColour kNotebookColour(192, 192, 192);

constexpr int kSlotButtonWidth = 128;
constexpr int kRowHeight = 23;

const char* const kEncoderFunctionItems[kEncoderChoiceCount] = {
    "Encoder", "Dual Encoder", "Encoder + PushBtn", "Encoder + Switch", "Pushbutton", "Switch (ON + OFF)", "-"};
const char* const kSwitchFunctionItems[kSwitchChoiceCount] = {"Pushbutton", "ON - OFF", "-"};
const char* const kRatioItems[kRatioChoiceCount] = {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8"};

struct BoxSpec {
    int id;
    int x;
    int width;
    const char* text;
};

// The column headings of the two slot pages: boxes at y 20, 213 high.
constexpr BoxSpec kEncoderPageBoxes[] = {
    {1615, 6, 51, "Ratio"},        {1616, 60, 124, "Function"},    {1617, 187, 131, "UP / On"},
    {1618, 321, 131, "DOWN / Off"}, {1619, 455, 131, "UP / On"},    {1620, 589, 131, "DOWN / Off"},
};
constexpr BoxSpec kSwitchPageBoxes[] = {
    {1637, 4, 94, "Function"}, {1638, 99, 131, "On"},  {1639, 231, 131, "Off"},
    {1640, 363, 95, "Function"}, {1641, 459, 131, "On"}, {1642, 591, 131, "Off"},
};

wxString Translated(const char* text) { return wxGetTranslation(text); }

// A choice with its items, its tooltip and no selection.
template <std::size_t N>
wxChoice* MakeChoice(wxWindow* parent, int id, wxPoint position, wxSize size, const char* const (&items)[N],
                     const char* name, const char* tooltip) {
    wxArrayString texts;
    for (const char* item : items) texts.Add(Translated(item));
    auto* choice = new wxChoice(parent, id, position, size, texts, 0, wxDefaultValidator, name);
    if (tooltip) choice->SetToolTip(Translated(tooltip));
    choice->SetSelection(wxNOT_FOUND);
    return choice;
}

wxButton* MakeButton(wxWindow* parent, int id, const char* label, wxPoint position, wxSize size, const char* name,
                     const char* tooltip) {
    auto* button = new wxButton(parent, id, Translated(label), position, size, 0, wxDefaultValidator, name);
    if (tooltip) button->SetToolTip(Translated(tooltip));
    return button;
}

wxString NumberedName(const char* stem, int number) { return wxString::Format("%s%d", stem, number); }

template <std::size_t N>
wxStaticBox* MakeBoxes(wxWindow* page, const BoxSpec (&boxes)[N]) {
    wxStaticBox* first = nullptr;
    for (const BoxSpec& box : boxes) {
        auto* created = new wxStaticBox(page, box.id, Translated(box.text), wxPoint(box.x, 20), wxSize(box.width, 213));
        if (!first) first = created;
    }
    return first;
}

wxPanel* MakePage(wxNotebook* notebook, int id, const char* tabText) {
    auto* page = new wxPanel(notebook, id, wxPoint(4, 26), wxSize(726, 234), wxBORDER_STATIC);
    page->SetBackgroundColour(kPageColour);
    notebook->AddPage(page, Translated(tabText), false);
    return page;
}

}  // namespace

void VelkorFrm::CreateGUIControls() {
    new wxStaticBox(this, ids::BoxEncoderBoard, Translated("Encoder Board"), wxPoint(21, 18), wxSize(200, 56));
    new wxStaticBox(this, ids::BoxDeviceData, Translated("Device Data"), wxPoint(230, 18), wxSize(200, 56));
    new wxStaticBox(this, ids::BoxConfigurationFile, Translated("Configuration File"), wxPoint(441, 18), wxSize(200, 56));
    new wxStaticBox(this, ids::BoxProgram, Translated("Program"), wxPoint(650, 18), wxSize(104, 56));

    const wxSize commandSize(75, 25);
    WxButton1 = MakeButton(this, ids::WxButton1, "Write", {341, 40}, commandSize, "WxButton1", "Write configuration to encoder unit");
    WxButton2 = MakeButton(this, ids::WxButton2, "Load", {457, 39}, commandSize, "WxButton2", "Load a configuration file");
    WxButton3 = MakeButton(this, ids::WxButton3, "Read", {245, 40}, commandSize, "WxButton3", "Read configuration from encoder unit");
    WxButton4 = MakeButton(this, ids::WxButton4, "Exit", {664, 39}, commandSize, "WxButton4", "Quit Program");
    WxButton5 = MakeButton(this, ids::WxButton5, "Refresh", {134, 40}, commandSize, "WxButton5", "Re-enumerate USB devices");
    WxButton6 = MakeButton(this, ids::WxButton6, "Save", {551, 39}, commandSize, "WxButton6", "Save current configuration to file");

    Selection = new wxChoice(this, ids::Selection, wxPoint(34, 41), wxSize(85, 23), wxArrayString(), 0,
                             wxDefaultValidator, "Selection");
    Selection->SetToolTip(Translated("Encoder Modules Attached to the USB"));
    Selection->SetSelection(wxNOT_FOUND);

    WxButton71 = MakeButton(this, ids::WxButton71, "Use HIDMacros -->", {617, 353}, wxSize(128, 25), "WxButton71",
                            "Toggle fixed and editable key set");

    WxStatusBar1 = new wxStatusBar(this, ids::StatusBar, wxSTB_DEFAULT_STYLE, "statusBar");

    Notebook = new wxNotebook(this, ids::Notebook, wxPoint(20, 85), wxSize(734, 264), wxBORDER_SIMPLE | wxTRANSPARENT_WINDOW);
    Notebook->SetBackgroundColour(kNotebookColour);

    EncoderPage = MakePage(Notebook, ids::EncoderPage, "Encoder 1 ... 8 / Switches 1 ... 16");
    CreateEncoderPage();
    SwitchPage = MakePage(Notebook, ids::SwitchPage, "Switches 17 ... 32");
    CreateSwitchPage();
    ParameterPage = MakePage(Notebook, ids::ParameterPage, "Parameter");
    CreateParameterPage();

    // The file dialogs are created on first use (FileDialogs), not here:
    // building a GTK file chooser costs more than the whole rest of the window.

    WxStaticText7 = new wxStaticText(this, ids::WxStaticText7, Translated("V 1.5"), wxPoint(23, 358), wxDefaultSize, 0,
                                     "WxStaticText7");

    ApplyWindowSettings();
}

void VelkorFrm::CreateEncoderPage() {
    wxStaticBox* ratioBox = MakeBoxes(EncoderPage, kEncoderPageBoxes);
    ratioBox->SetBackgroundColour(kPageColour);

    const auto rowY = [](int m) { return 38 + 24 * (m - 1); };
    for (int m = 1; m <= kModuleCount; ++m)
        ratioChoices_[m - 1] = MakeChoice(EncoderPage, ids::kRatioChoice[m - 1], {9, rowY(m)}, {45, kRowHeight}, kRatioItems,
                                          NumberedName("WxChoice", 32 + m).c_str(), "Output/Input pulse ratio");
    for (int m = 1; m <= kModuleCount; ++m)
        moduleChoices_[m - 1] = MakeChoice(EncoderPage, ids::kModuleFunctionChoice[m - 1], {63, rowY(m)}, {118, kRowHeight},
                                           kEncoderFunctionItems, NumberedName("WxChoice", m).c_str(), "Select input function");
    // Four slot columns, each top to bottom: slots 1-8, 9-16, 17-24, 25-32.
    constexpr int kColumnX[] = {189, 323, 457, 591};
    for (int column = 0; column < 4; ++column)
        for (int m = 1; m <= kModuleCount; ++m) {
            const int slot = column * 8 + m;
            slotButtons_[slot - 1] = MakeButton(EncoderPage, ids::SlotButton(slot), "", {kColumnX[column], rowY(m)},
                                                {kSlotButtonWidth, kRowHeight}, NumberedName("WxButton", slot + 6).c_str(), nullptr);
        }
}

void VelkorFrm::CreateSwitchPage() {
    MakeBoxes(SwitchPage, kSwitchPageBoxes);

    // The two halves are not aligned: the right one sits a pixel higher, and
    // the first left-hand choice a pixel lower than the rest of its column.
    struct Half {
        int firstSwitch;
        int choiceX, onX, offX;
        int firstOnSlot, firstOffSlot;
        int (*choiceY)(int row);
        int (*buttonY)(int row);
    };
    const Half halves[] = {
        {17, 7, 101, 233, 33, 41, [](int r) { return r == 1 ? 39 : 62 + 24 * (r - 2); }, [](int r) { return 38 + 24 * (r - 1); }},
        {25, 367, 461, 593, 49, 57, [](int r) { return 37 + 24 * (r - 1); }, [](int r) { return 37 + 24 * (r - 1); }},
    };
    for (const Half& half : halves) {
        for (int r = 1; r <= 8; ++r) {
            const int sw = half.firstSwitch + r - 1;
            switchChoices_[sw - kFirstSwitch] =
                MakeChoice(SwitchPage, ids::kSwitchFunctionChoice[sw - kFirstSwitch], {half.choiceX, half.choiceY(r)},
                           {88, kRowHeight}, kSwitchFunctionItems, NumberedName("WxChoice", sw - 8).c_str(), nullptr);
        }
        for (const auto& [x, firstSlot] : {std::pair{half.onX, half.firstOnSlot}, std::pair{half.offX, half.firstOffSlot}})
            for (int r = 1; r <= 8; ++r) {
                const int slot = firstSlot + r - 1;
                slotButtons_[slot - 1] = MakeButton(SwitchPage, ids::SlotButton(slot), "", {x, half.buttonY(r)},
                                                    {kSlotButtonWidth, kRowHeight}, NumberedName("WxButton", slot + 6).c_str(), nullptr);
            }
    }
}

void VelkorFrm::CreateParameterPage() {
    wxWindow* page = ParameterPage;
    new wxStaticBox(page, ids::BoxKeyStrokes, Translated("Key Strokes"), wxPoint(22, 14), wxSize(226, 120));
    new wxStaticBox(page, ids::BoxFirmwareVersion, Translated("Firmware Version"), wxPoint(271, 14), wxSize(108, 63));
    new wxStaticText(page, ids::WxStaticText1, Translated("Length [ms]"), wxPoint(32, 42), wxDefaultSize, 0, "WxStaticText1");
    new wxStaticText(page, ids::WxStaticText2, Translated("Overrun"), wxPoint(32, 98), wxDefaultSize, 0, "WxStaticText2");
    new wxStaticText(page, ids::WxStaticText3, Translated("Space [ms]"), wxPoint(32, 70), wxDefaultSize, 0, "WxStaticText3");
    WxEdit1 = new wxTextCtrl(page, ids::WxEdit1, Translated("0"), wxPoint(123, 40), wxSize(50, 19), wxTE_CENTRE,
                             wxDefaultValidator, "WxEdit1");
    WxEdit2 = new wxTextCtrl(page, ids::WxEdit2, Translated("0"), wxPoint(123, 69), wxSize(50, 19), wxTE_CENTRE,
                             wxDefaultValidator, "WxEdit2");
    WxButton72 = MakeButton(page, ids::WxButton72, "OFF", {121, 96}, wxSize(54, 23), "WxButton72", nullptr);
    new wxStaticText(page, ids::WxStaticText4, Translated("( 1 ... 250 )"), wxPoint(182, 42), wxDefaultSize, 0, "WxStaticText4");
    new wxStaticText(page, ids::WxStaticText5, Translated("( 1 ... 250 )"), wxPoint(182, 71), wxDefaultSize, 0, "WxStaticText5");
    WxStaticText6 = new wxStaticText(page, ids::WxStaticText6, Translated("0.0.0.0"), wxPoint(306, 41), wxDefaultSize, 0,
                                     "WxStaticText6");
}

void VelkorFrm::ApplyWindowSettings() {
    SetStatusBar(WxStatusBar1);
    SetTitle(Translated("Keyboard Configuration Utility"));
    SetIcon(wxNullIcon);
    SetSize(8, 8, 780, 436);
    Center(wxBOTH);
}

}  // namespace velkor
