// The window as built: every control's place, texts and names, the state
// before the first activation, and which handler each control reaches.
#include <wx/app.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <array>
#include <fstream>
#include <sstream>
#include <set>
#include <utility>
#include <vector>

#include "FrameFixture.h"
#include "frame/CompactStyle.h"
#include "frame/Shortcuts.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

// Window IDs as the window's users know them, written out here so that a
// wrong value in the program's own table shows.
constexpr int kFrameId = 1;
constexpr int kNotebookId = 1444;
constexpr int kEncoderPageId = 1445;
constexpr int kSwitchPageId = 1446;
constexpr int kParameterPageId = 1647;
constexpr int kPrintSheetId = 1701, kExportSheetId = 1702;
constexpr int kTestPageId = 1661;
constexpr int kNamesPageId = 1670;
constexpr int kNamesEditorId = 1673;
constexpr int kWriteId = 1002;
constexpr int kLoadId = 1423;
constexpr int kReadId = 1387;
constexpr int kExitId = 1396;
constexpr int kRefreshId = 1416;
constexpr int kSaveId = 1424;
constexpr int kBoardListId = 1426;
constexpr int kKeySetId = 1643;
constexpr int kStatusBarId = 1646;
constexpr int kLengthId = 1654;
constexpr int kSpaceId = 1655;
constexpr int kOverrunId = 1656;
constexpr int kCheckStrokesId = 1681;
constexpr int kFirmwareVersionId = 1659;

constexpr std::array<int, 8> kRatioChoiceIds = {1441, 1389, 1390, 1391, 1392, 1393, 1394, 1395};
constexpr std::array<int, 8> kModuleChoiceIds = {1006, 1007, 1009, 1010, 1011, 1012, 1013, 1014};
constexpr std::array<int, 16> kSwitchChoiceIds = {1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022,
                                                  1179, 1180, 1181, 1182, 1183, 1184, 1185, 1186};
// Slot buttons by column of eight (slots 1-8, 9-16, ... 57-64): first ID, x, and
// the y of the first row (all rows 24 apart).
struct SlotColumn {
    int firstId;
    int parentId;
    int x;
    int firstY;
};
constexpr std::array<SlotColumn, 8> kSlotColumns = {{
    {1449, kEncoderPageId, 189, 38}, {1485, kEncoderPageId, 323, 38},
    {1521, kEncoderPageId, 457, 38}, {1557, kEncoderPageId, 591, 38},
    {1565, kSwitchPageId, 101, 38},  {1601, kSwitchPageId, 233, 38},
    {1621, kSwitchPageId, 461, 37},  {1629, kSwitchPageId, 593, 37},
}};

int SlotId(int slot) { return kSlotColumns[static_cast<std::size_t>((slot - 1) / 8)].firstId + (slot - 1) % 8; }

struct ExpectedControl {
    const wxClassInfo* kind;
    int id;
    int parentId;
    wxPoint position;
    wxSize size;  // wxDefaultSize: the toolkit's, not checked
    wxString text;
    wxString tooltip;
    wxString name;
    long style = 0;  // flags that must be set
};

const wxString kBoxName = wxStaticBoxNameStr;

std::vector<ExpectedControl> SingleControls() {
    const wxSize command(75, 25);
    return {
        {wxCLASSINFO(wxStaticBox), 1420, kFrameId, {21, 18}, {200, 56}, "Encoder Board", "", kBoxName},
        {wxCLASSINFO(wxStaticBox), 1421, kFrameId, {230, 18}, {200, 56}, "Device Data", "", kBoxName},
        {wxCLASSINFO(wxStaticBox), 1422, kFrameId, {441, 18}, {200, 56}, "Configuration File", "", kBoxName},
        {wxCLASSINFO(wxStaticBox), 1425, kFrameId, {650, 18}, {104, 56}, "Program", "", kBoxName},
        {wxCLASSINFO(wxButton), kWriteId, kFrameId, {341, 40}, command, "Write", "Write configuration to encoder unit (F9)", "WxButton1"},
        {wxCLASSINFO(wxButton), kLoadId, kFrameId, {457, 39}, command, "Load", "Load a configuration file (Ctrl+O)", "WxButton2"},
        {wxCLASSINFO(wxButton), kReadId, kFrameId, {245, 40}, command, "Read", "Read configuration from encoder unit (F8)", "WxButton3"},
        {wxCLASSINFO(wxButton), kExitId, kFrameId, {664, 39}, command, "Exit", "Quit Program (Ctrl+Q)", "WxButton4"},
        {wxCLASSINFO(wxButton), kRefreshId, kFrameId, {151, 40}, {64, 25}, "Refresh", "Re-enumerate USB devices (F5)", "WxButton5"},
        {wxCLASSINFO(wxButton), kSaveId, kFrameId, {551, 39}, command, "Save", "Save current configuration to file (Ctrl+S)", "WxButton6"},
        {wxCLASSINFO(wxChoice), kBoardListId, kFrameId, {27, 41}, {122, 23}, "", "Encoder Modules Attached to the USB", "Selection"},
        {wxCLASSINFO(wxButton), kKeySetId, kFrameId, {617, 353}, {128, 25}, "Use HIDMacros -->", "Toggle fixed and editable key set",
         "WxButton71"},
        {wxCLASSINFO(wxNotebook), kNotebookId, kFrameId, {20, 85}, {734, 264}, "", "", wxNotebookNameStr,
         wxBORDER_SIMPLE | wxTRANSPARENT_WINDOW},
        {wxCLASSINFO(wxStaticText), 1660, kFrameId, {23, 358}, wxDefaultSize, "V 1.5", "", "WxStaticText7"},
        // The notebook places its pages itself, so only their parent, names and style are theirs.
        {wxCLASSINFO(wxPanel), kEncoderPageId, kNotebookId, wxDefaultPosition, wxDefaultSize, "", "", wxPanelNameStr, wxBORDER_STATIC},
        {wxCLASSINFO(wxPanel), kSwitchPageId, kNotebookId, wxDefaultPosition, wxDefaultSize, "", "", wxPanelNameStr, wxBORDER_STATIC},
        {wxCLASSINFO(wxPanel), kParameterPageId, kNotebookId, wxDefaultPosition, wxDefaultSize, "", "", wxPanelNameStr, wxBORDER_STATIC},
        {wxCLASSINFO(wxPanel), kTestPageId, kNotebookId, wxDefaultPosition, wxDefaultSize, "", "", wxPanelNameStr, wxBORDER_STATIC},
        {wxCLASSINFO(wxStaticBox), 1648, kParameterPageId, {22, 14}, {226, 120}, "Key Strokes", "", kBoxName},
        {wxCLASSINFO(wxStaticBox), 1650, kParameterPageId, {271, 14}, {108, 63}, "Firmware Version", "", kBoxName},
        {wxCLASSINFO(wxStaticText), 1651, kParameterPageId, {32, 42}, wxDefaultSize, "Length [ms]", "", "WxStaticText1"},
        {wxCLASSINFO(wxStaticText), 1652, kParameterPageId, {32, 98}, wxDefaultSize, "Overrun", "", "WxStaticText2"},
        {wxCLASSINFO(wxStaticText), 1653, kParameterPageId, {32, 70}, wxDefaultSize, "Space [ms]", "", "WxStaticText3"},
        {wxCLASSINFO(wxTextCtrl), kLengthId, kParameterPageId, {123, 40}, {50, 19}, "0", "", "WxEdit1", wxTE_CENTRE},
        {wxCLASSINFO(wxTextCtrl), kSpaceId, kParameterPageId, {123, 69}, {50, 19}, "0", "", "WxEdit2", wxTE_CENTRE},
        {wxCLASSINFO(wxButton), kOverrunId, kParameterPageId, {121, 96}, {54, 23}, "OFF", "", "WxButton72"},
        {wxCLASSINFO(wxStaticText), 1657, kParameterPageId, {182, 42}, wxDefaultSize, "( 1 ... 250 )", "", "WxStaticText4"},
        {wxCLASSINFO(wxStaticText), 1658, kParameterPageId, {182, 71}, wxDefaultSize, "( 1 ... 250 )", "", "WxStaticText5"},
        {wxCLASSINFO(wxStaticText), kFirmwareVersionId, kParameterPageId, {306, 41}, wxDefaultSize, "0.0.0.0", "", "WxStaticText6"},
    };
}

struct BoxRow {
    int id;
    int x;
    int width;
    const char* text;
};

std::vector<ExpectedControl> FamilyControls() {
    std::vector<ExpectedControl> controls;
    const auto numbered = [](const char* stem, int n) { return wxString::Format("%s%d", stem, n); };

    constexpr BoxRow kEncoderBoxes[] = {{1615, 6, 51, "Ratio"},     {1616, 60, 124, "Function"},
                                        {1617, 187, 131, "UP / On"}, {1618, 321, 131, "DOWN / Off"},
                                        {1619, 455, 131, "UP / On"}, {1620, 589, 131, "DOWN / Off"}};
    constexpr BoxRow kSwitchBoxes[] = {{1637, 4, 94, "Function"}, {1638, 99, 131, "On"},  {1639, 231, 131, "Off"},
                                       {1640, 363, 95, "Function"}, {1641, 459, 131, "On"}, {1642, 591, 131, "Off"}};
    for (const auto& [page, boxes] : {std::pair{kEncoderPageId, &kEncoderBoxes}, std::pair{kSwitchPageId, &kSwitchBoxes}})
        for (const BoxRow& box : *boxes)
            controls.push_back({wxCLASSINFO(wxStaticBox), box.id, page, {box.x, 20}, {box.width, 213}, box.text, "", kBoxName});

    for (int m = 1; m <= 8; ++m) {
        const int y = 38 + 24 * (m - 1);
        const auto i = static_cast<std::size_t>(m - 1);
        controls.push_back({wxCLASSINFO(wxChoice), kRatioChoiceIds[i], kEncoderPageId, {9, y}, {45, 23}, "",
                            "Output/Input pulse ratio", numbered("WxChoice", 32 + m)});
        controls.push_back({wxCLASSINFO(wxChoice), kModuleChoiceIds[i], kEncoderPageId, {61, y}, {121, 23}, "",
                            "Select input function", numbered("WxChoice", m)});
    }
    for (int r = 1; r <= 8; ++r) {
        const int leftY = r == 1 ? 39 : 62 + 24 * (r - 2);
        const int rightY = 37 + 24 * (r - 1);
        controls.push_back({wxCLASSINFO(wxChoice), kSwitchChoiceIds[static_cast<std::size_t>(r - 1)], kSwitchPageId, {7, leftY},
                            {88, 23}, "", "", numbered("WxChoice", 8 + r)});
        controls.push_back({wxCLASSINFO(wxChoice), kSwitchChoiceIds[static_cast<std::size_t>(r + 7)], kSwitchPageId, {367, rightY},
                            {88, 23}, "", "", numbered("WxChoice", 16 + r)});
    }
    for (int slot = 1; slot <= 64; ++slot) {
        const SlotColumn& column = kSlotColumns[static_cast<std::size_t>((slot - 1) / 8)];
        controls.push_back({wxCLASSINFO(wxButton), SlotId(slot), column.parentId, {column.x, column.firstY + 24 * ((slot - 1) % 8)},
                            {128, 23}, "", "Click, then press the key, or press Space", numbered("WxButton", slot + 6)});
    }
    return controls;
}

void ExpectControl(const wxWindow* frame, const ExpectedControl& expected) {
    SCOPED_TRACE(testing::Message() << "control " << expected.name << " ID " << expected.id);
    const wxWindow* control = frame->FindWindow(expected.id);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->IsKindOf(expected.kind)) << control->GetClassInfo()->GetClassName();
    ASSERT_NE(control->GetParent(), nullptr);
    EXPECT_EQ(control->GetParent()->GetId(), expected.parentId);
    // The layout grows with its text (a larger font, a higher resolution):
    // at the usual size the factor is 1 and these are the table's own pixels.
    const auto scaled = [](int pixels) { return ScaledPixels(pixels); };
    if (expected.position != wxDefaultPosition) {
        EXPECT_EQ(control->GetPosition(), wxPoint(scaled(expected.position.x), scaled(expected.position.y)));
    }
    if (expected.size != wxDefaultSize) {
        // A Windows choice is as tall as its font makes it (21 pixels for the
        // layout's font), whatever height it is given: there only its width
        // is the layout's.
        const bool heightIsTheSystems = (wxGetOsVersion() & wxOS_WINDOWS) && control->IsKindOf(wxCLASSINFO(wxChoice));
        const wxSize size(scaled(expected.size.x), scaled(expected.size.y));
        if (heightIsTheSystems) {
            EXPECT_EQ(control->GetSize().x, size.x);
        } else {
            EXPECT_EQ(control->GetSize(), size);
        }
    }
    // A panel shows no text of its own; wxMSW reports its window name
    // ("panel") as its label, which nobody sees.
    const bool labelIsTheName = (wxGetOsVersion() & wxOS_WINDOWS) && control->IsKindOf(wxCLASSINFO(wxPanel));
    const auto* field = wxDynamicCast(control, wxTextCtrl);
    if (!labelIsTheName) {
        EXPECT_EQ(field ? field->GetValue() : control->GetLabel(), expected.text);
    }
    EXPECT_EQ(control->GetToolTipText(), expected.tooltip);
    EXPECT_EQ(control->GetName(), expected.name);
    EXPECT_EQ(control->GetWindowStyleFlag() & expected.style, expected.style);
}

TEST_F(FrameTest, StartsWithTheWindowAsBuilt) {
    Build();
    EXPECT_EQ(frame->GetTitle(), "Keyboard Configuration Utility");
    EXPECT_EQ(frame->GetSize(), wxSize(ScaledPixels(780), ScaledPixels(436)));
    for (int slot = 1; slot <= kSlotCount; ++slot) EXPECT_EQ(frame->SlotButton(slot)->GetId(), ids::SlotButton(slot));
}

TEST_F(FrameTest, PlacesEveryControlWithItsIdTextsAndName) {
    Build();
    frame->BuildAllPages();
    for (const ExpectedControl& expected : SingleControls()) ExpectControl(frame, expected);
    for (const ExpectedControl& expected : FamilyControls()) ExpectControl(frame, expected);
}

TEST_F(FrameTest, FamilyAccessorsNameTheirOwnMembers) {
    Build();
    for (int m = 1; m <= 8; ++m) {
        EXPECT_EQ(ModuleFunctionChoice(*frame, m)->GetId(), kModuleChoiceIds[static_cast<std::size_t>(m - 1)]) << m;
        EXPECT_EQ(RatioChoice(*frame, m)->GetId(), kRatioChoiceIds[static_cast<std::size_t>(m - 1)]) << m;
    }
    for (int k = 17; k <= 32; ++k) EXPECT_EQ(SwitchFunctionChoice(*frame, k)->GetId(), kSwitchChoiceIds[static_cast<std::size_t>(k - 17)]) << k;
    for (int slot = 1; slot <= 64; ++slot) EXPECT_EQ(frame->SlotButton(slot)->GetId(), SlotId(slot)) << slot;
}

// Tab walks each parent's controls as the eye reads them: row by row from
// the top, left to right within a row, pages built late included.
TEST_F(FrameTest, TabWalksEachParentAsTheScreenReads) {
    Build();
    frame->BuildAllPages();
    std::vector<int> encoderPage;
    for (int m = 1; m <= 8; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        encoderPage.insert(encoderPage.end(), {kRatioChoiceIds[i], kModuleChoiceIds[i], SlotId(m), SlotId(m + 8), SlotId(m + 16), SlotId(m + 24)});
    }
    std::vector<int> switchPage;
    for (int r = 1; r <= 8; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        switchPage.insert(switchPage.end(), {kSwitchChoiceIds[i], SlotId(32 + r), SlotId(40 + r), kSwitchChoiceIds[i + 8], SlotId(48 + r), SlotId(56 + r)});
    }
    const std::pair<int, std::vector<int>> parents[] = {
        {kFrameId, {kBoardListId, kRefreshId, kReadId, kWriteId, kLoadId, kSaveId, kExitId, kNotebookId, kKeySetId}},
        {kEncoderPageId, encoderPage},
        {kSwitchPageId, switchPage},
        // Row by row: the Sheet box's buttons share the length field's row,
        // the stroke check's the overrun's.
        {kParameterPageId, {kLengthId, kPrintSheetId, kExportSheetId, kSpaceId, kOverrunId, kCheckStrokesId}},
    };
    for (const auto& [parentId, expected] : parents) {
        std::vector<int> traversed;
        for (const wxWindow* child : Find(parentId)->GetChildren())
            if (child->AcceptsFocus()) traversed.push_back(child->GetId());
        EXPECT_EQ(traversed, expected) << "controls of " << parentId;
    }
}

// The README lists every shortcut with the button it clicks, as the
// tooltips name them.
TEST_F(FrameTest, ReadmeListsEveryShortcutWithItsButton) {
    Build();
    frame->BuildAllPages();  // Find's button sits on a page built late
    std::ifstream file(VELKOR_README);
    if (!file) GTEST_SKIP() << "the source tree is not readable from here";
    std::stringstream readme;
    readme << file.rdbuf();
    for (const Shortcut& shortcut : Shortcuts()) {
        const wxString keys = KeysOf(shortcut);
        EXPECT_TRUE(Button(shortcut.buttonId)->GetToolTipText().EndsWith(" (" + keys + ")")) << keys;
        const std::string row = "| " + keys.utf8_string() + " | " + Button(shortcut.buttonId)->GetLabel().utf8_string() + " |";
        EXPECT_NE(readme.str().find(row), std::string::npos) << row;
    }
}

TEST_F(FrameTest, HasTheFrameSettingsStatusBarPagesAndColours) {
    Build();
    const long style = frame->GetWindowStyleFlag();
    EXPECT_EQ(style & (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    EXPECT_EQ(style & (wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER), 0);
    EXPECT_EQ(frame->GetId(), kFrameId);
    EXPECT_EQ(frame->GetName(), "frame");
    const wxRect screen = wxDisplay(frame).GetClientArea();
    const wxSize size(ScaledPixels(780), ScaledPixels(436));
    EXPECT_EQ(frame->GetPosition(), wxPoint(screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2));
    // The packaged icon, at the sizes a task bar and a window switcher ask
    // for, set once the start has ended.
    wxTheApp->ProcessIdle();
    wxTheApp->ProcessIdle();
    for (const int side : {16, 32, 48}) EXPECT_TRUE(frame->GetIcons().GetIconOfExactSize(side).IsOk()) << side;

    wxStatusBar* statusBar = frame->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    EXPECT_EQ(statusBar->GetId(), kStatusBarId);
    EXPECT_EQ(statusBar->GetName(), "statusBar");
    EXPECT_EQ(statusBar->GetFieldsCount(), 1);
    EXPECT_EQ(Status(), "");

    auto* notebook = wxDynamicCast(Find(kNotebookId), wxNotebook);
    ASSERT_NE(notebook, nullptr);
    const std::pair<int, const char*> pages[] = {{kEncoderPageId, "Encoder 1 ... 8 / Switches 1 ... 16"},
                                                  {kSwitchPageId, "Switches 17 ... 32"},
                                                  {kParameterPageId, "Parameter"},
                                                  {kTestPageId, "Test"},
                                                  {kNamesPageId, "Names"}};
    ASSERT_EQ(notebook->GetPageCount(), std::size(pages));
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        EXPECT_EQ(notebook->GetPage(i)->GetId(), pages[i].first);
        EXPECT_EQ(notebook->GetPageText(i), pages[i].second);
    }

    const std::pair<int, wxColour> colours[] = {{kNotebookId, wxColour(192, 192, 192)},
                                                {kEncoderPageId, wxColour(240, 240, 240)},
                                                {kSwitchPageId, wxColour(240, 240, 240)},
                                                {kParameterPageId, wxColour(240, 240, 240)},
                                                {kTestPageId, wxColour(240, 240, 240)},
                                                {kNamesPageId, wxColour(240, 240, 240)},
                                                {1615, wxColour(240, 240, 240)}};  // the "Ratio" box
    for (const auto& [id, colour] : colours) EXPECT_EQ(Find(id)->GetBackgroundColour(), colour) << id;
}

TEST_F(FrameTest, ChoicesOfferTheirItems) {
    Build();
    const std::vector<wxString> encoder = {"Encoder",    "Dual Encoder", "Encoder + PushBtn", "Encoder + Switch",
                                           "Pushbutton", "Switch (ON + OFF)", "-"};
    const std::vector<wxString> switches = {"Pushbutton", "ON - OFF", "-"};
    const std::vector<wxString> ratios = {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8"};
    std::vector<std::pair<int, const std::vector<wxString>*>> choices = {{kBoardListId, nullptr}};
    for (int id : kModuleChoiceIds) choices.push_back({id, &encoder});
    for (int id : kRatioChoiceIds) choices.push_back({id, &ratios});
    for (int id : kSwitchChoiceIds) choices.push_back({id, &switches});
    for (const auto& [id, items] : choices) {
        wxChoice* choice = Choice(id);
        ASSERT_NE(choice, nullptr) << id;
        std::vector<wxString> offered;
        for (const wxString& item : choice->GetStrings()) offered.push_back(item);
        EXPECT_EQ(offered, items ? *items : std::vector<wxString>{}) << id;
    }
}

TEST_F(FrameTest, StartsEnabledEmptyAndOnTheFirstPage) {
    PlugBoard(0, "A1");  // nothing is discovered before the first activation
    Build();
    frame->BuildAllPages();
    std::vector<const wxWindow*> pending = {frame};
    while (!pending.empty()) {
        const wxWindow* window = pending.back();
        pending.pop_back();
        // The Names page's field has nothing to edit while no input is in use.
        if (window->GetId() != kNamesEditorId) {
            EXPECT_TRUE(window->IsThisEnabled()) << window->GetName() << " " << window->GetId();
        }
        for (const wxWindow* child : window->GetChildren()) pending.push_back(child);
    }
    std::vector<int> choices = {kBoardListId};
    for (const auto* family : {&kRatioChoiceIds, &kModuleChoiceIds}) choices.insert(choices.end(), family->begin(), family->end());
    choices.insert(choices.end(), kSwitchChoiceIds.begin(), kSwitchChoiceIds.end());
    for (int id : choices) EXPECT_EQ(Choice(id)->GetSelection(), wxNOT_FOUND) << id;
    for (int slot = 1; slot <= 64; ++slot) EXPECT_EQ(Button(SlotId(slot))->GetLabel(), "") << slot;
    const std::pair<int, const char*> texts[] = {{kLengthId, "0"}, {kSpaceId, "0"}, {kOverrunId, "OFF"},
                                                 {kKeySetId, "Use HIDMacros -->"}, {kFirmwareVersionId, "0.0.0.0"}};
    for (const auto& [id, text] : texts) {
        const auto* field = wxDynamicCast(Find(id), wxTextCtrl);
        EXPECT_EQ(field ? field->GetValue() : Find(id)->GetLabel(), text) << id;
    }
    EXPECT_EQ(wxDynamicCast(Find(kNotebookId), wxNotebook)->GetSelection(), 0);
    EXPECT_EQ(Choice(kBoardListId)->GetCount(), 0u);
    EXPECT_EQ(platform.Requests(0).size(), 0u);
    EXPECT_FALSE(frame->Initialised());
}

// --- The event table ---

// Reads the frame's static table, which wx keeps protected.
struct EventTableReader : VelkorFrm {
    static const wxEventTable& Table() { return sm_eventTable; }
    static const wxEventTable* FrameTable() { return &wxFrame::sm_eventTable; }
};

TEST_F(FrameTest, EventTableHasOneEntryPerControlEventAndNoOther) {
    using Entry = std::pair<wxEventType, int>;
    std::multiset<Entry> expected = {{wxEVT_CLOSE_WINDOW, wxID_ANY}, {wxEVT_ACTIVATE, wxID_ANY},
                                     // key down arrives through the char hook on GTK
                                     {wxEVT_CHAR_HOOK, wxID_ANY},    {wxEVT_KEY_UP, wxID_ANY}};
    for (int id : {kWriteId, kLoadId, kReadId, kExitId, kRefreshId, kSaveId, kKeySetId, kOverrunId, kPrintSheetId, kExportSheetId,
                   kCheckStrokesId})
        expected.insert({wxEVT_BUTTON, id});
    expected.insert({wxEVT_CHOICE, kBoardListId});
    expected.insert({wxEVT_TEXT, kLengthId});
    expected.insert({wxEVT_TEXT, kSpaceId});
    for (int slot = 1; slot <= 64; ++slot) expected.insert({wxEVT_BUTTON, SlotId(slot)});
    for (const auto* family : {&kModuleChoiceIds, &kRatioChoiceIds})
        for (int id : *family) expected.insert({wxEVT_CHOICE, id});
    for (int id : kSwitchChoiceIds) expected.insert({wxEVT_CHOICE, id});
    ASSERT_EQ(expected.size(), 114u);
    // A page change disarms the armed slot; a context menu on a slot opens its menu.
    expected.insert({wxEVT_NOTEBOOK_PAGE_CHANGED, kNotebookId});
    expected.insert({wxEVT_CONTEXT_MENU, wxID_ANY});

    std::multiset<Entry> actual;
    for (const wxEventTableEntry* entry = EventTableReader::Table().entries; entry->m_fn; ++entry) {
        EXPECT_EQ(entry->m_lastId, wxID_ANY) << "a range entry at ID " << entry->m_id;
        actual.insert({entry->m_eventType, entry->m_id});
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(EventTableReader::Table().baseTable, EventTableReader::FrameTable());
}

TEST_F(FrameTest, SlotButtonsArmTheirOwnSlot) {
    Build();
    const ConfigImage before = frame->Image();
    for (int slot = 1; slot <= 64; ++slot) {
        Click(SlotId(slot));
        EXPECT_EQ(frame->ArmedSlot(), slot);
    }
    EXPECT_EQ(frame->Image(), before);
}

TEST_F(FrameTest, InputChoicesStoreIntoTheirOwnByte) {
    struct Family {
        const std::array<int, 8>* ids;
        int firstByte;
        int pick;
        std::uint8_t stored;
    };
    const std::array<int, 8> leftSwitches = {1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022};
    const std::array<int, 8> rightSwitches = {1179, 1180, 1181, 1182, 1183, 1184, 1185, 1186};
    const Family families[] = {
        {&kModuleChoiceIds, 0, 1, 2},   // "Dual Encoder" -> module function byte m - 1
        {&kRatioChoiceIds, 32, 7, 8},   // "1:8" -> ratio byte 31 + m
        {&leftSwitches, 16, 1, 32},     // "ON - OFF" -> switch byte k - 1, switches 17..24
        {&rightSwitches, 24, 0, 16},    // "Pushbutton", switches 25..32
    };
    Build();
    for (const Family& family : families)
        for (std::size_t i = 0; i < family.ids->size(); ++i) {
            ConfigImage expected = frame->Image();
            expected.Configuration[static_cast<std::size_t>(family.firstByte) + i] = family.stored;
            Pick(Choice((*family.ids)[i]), family.pick);
            EXPECT_EQ(frame->Image(), expected) << "choice " << (*family.ids)[i];
        }
}

TEST_F(FrameTest, TimingFieldsStoreIntoTheirOwnByte) {
    Build();
    const std::pair<int, std::size_t> fields[] = {{kLengthId, 40}, {kSpaceId, 41}};
    for (const auto& [id, byte] : fields) {
        ConfigImage expected = frame->Image();
        expected.Configuration[byte] = 123;
        TypeInto(id, "123");
        EXPECT_EQ(frame->Image(), expected) << id;
    }
}

TEST_F(FrameTest, CommandButtonsReachTheirOwnHandler) {
    struct Row {
        int id;
        const char* status;
    };
    // Before the first activation nothing is listed, so Read and Write refuse.
    const Row rows[] = {
        {kWriteId, " No devices present"},
        {kLoadId, " Load File Aborted"},
        {kReadId, " No devices present"},
        {kRefreshId, " 1 device present"},
        {kSaveId, " Save File Aborted"},
        {kKeySetId, " Default key set for HIDMacros is used"},
        {kOverrunId, " Overrun enabled"},
    };
    PlugBoard(0, "A1");
    for (const Row& row : rows) {
        Build();
        Click(row.id);
        EXPECT_EQ(Status(), row.status) << row.id;
        DiscardFrame();
    }
    Build();
    Click(kExitId);
    EXPECT_TRUE(wxPendingDelete.Member(frame));
}

// A system font wider than the layout's (Windows' is) must not cut the key
// set button's longer label: the button grows to its left.
TEST_F(FrameTest, KeySetButtonGrowsLeftToShowItsLongerLabelWhole) {
    // The label changes on a click, or comes with the board the window reads
    // as it is shown (a refresh words it with one dash).
    struct Case {
        const char* what;
        bool fromBoard;
        const char* label;
    };
    const Case cases[] = {{"clicked", false, "Use My Own Keys -->"}, {"board in that mode at start", true, "Use My Own Keys ->"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardFrame();
        const auto board = PlugBoard(0, "VK1", TestImage().Byte(ConfigByte::KeySet, c.fromBoard ? 1 : 0));
        Build();
        wxButton* keySet = Button(kKeySetId);
        keySet->SetFont(keySet->GetFont().Scaled(1.6f));
        const wxRect before = keySet->GetRect();
        frame->Show();
        Activate();
        if (!c.fromBoard) Click(kKeySetId);
        ASSERT_EQ(keySet->GetLabel(), c.label);
        EXPECT_GE(keySet->GetSize().x, keySet->GetBestSize().x);
        EXPECT_GT(keySet->GetSize().x, before.width);
        EXPECT_EQ(keySet->GetRect().GetRight(), before.GetRight());
        EXPECT_EQ(keySet->GetPosition().y, before.y);
        EXPECT_EQ(keySet->GetSize().y, before.height);
        platform.Unplug(board);
    }
}

TEST_F(FrameTest, BoardListPickReachesItsHandler) {
    const auto first = PlugBoard(0, "A1");
    PlugBoard(1, "B2");
    Start();
    EXPECT_EQ(platform.OpenHandleCount(first), 0u);
    Pick(Choice(kBoardListId), 0);
    EXPECT_EQ(platform.OpenHandleCount(first), 1u);
}

TEST_F(FrameTest, KeyDownAtTheFrameCapturesIntoTheArmedSlot) {
    Build();
    frame->Show();
    Click(SlotId(5));
    frame->SlotButton(5)->SetFocus();
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_F1;
    key.m_rawFlags = 67;   // X keycode of F1
    key.m_rawCode = 0x70;  // its virtual-key code, as wxMSW reports it
    key.SetEventObject(frame->SlotButton(5));
    frame->ProcessWindowEvent(key);
    EXPECT_EQ(frame->ArmedSlot(), 0);
    EXPECT_EQ(frame->Image().UsageID[4], 0x3A);  // F1
    EXPECT_EQ(frame->SlotButton(5)->GetLabel(), " F1");
}

// Static boxes, static texts, the notebook and its pages have no entries:
// their events change nothing.
TEST_F(FrameTest, ControlsWithoutEntriesReachNoHandler) {
    Build();
    const auto states = ControlStates();
    const ConfigImage image = frame->Image();
    const int silent[] = {1420, 1421, 1422, 1425, 1660, kNotebookId, kEncoderPageId, kSwitchPageId, kParameterPageId, 1615, 1620,
                          1637, 1642, 1648, 1650, 1651, 1652, 1653, 1657, 1658, kFirmwareVersionId, kStatusBarId};
    for (int id : silent)
        for (wxEventType type : {wxEVT_BUTTON, wxEVT_CHOICE, wxEVT_TEXT}) {
            wxCommandEvent event(type, id);
            event.SetEventObject(Find(id));
            Find(id)->ProcessWindowEvent(event);
        }
    wxDynamicCast(Find(kNotebookId), wxNotebook)->SetSelection(2);  // raises the page events
    wxDynamicCast(Find(kNotebookId), wxNotebook)->SetSelection(0);
    EXPECT_EQ(frame->Image(), image);
    EXPECT_EQ(ControlStates(), states);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(frame->ArmedSlot(), 0);
}

}  // namespace
}  // namespace velkor::test
