#include "FrameFixture.h"


#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "frame/VelkorIds.h"
#include "frame/gtk/X11VirtualKey.h"

namespace velkor::test {

wxChoice* ModuleFunctionChoice(VelkorFrm& frame, int module) {
    return wxDynamicCast(frame.Control(ids::kModuleFunctionChoice[static_cast<std::size_t>(module - 1)]), wxChoice);
}

wxChoice* RatioChoice(VelkorFrm& frame, int module) {
    return wxDynamicCast(frame.Control(ids::kRatioChoice[static_cast<std::size_t>(module - 1)]), wxChoice);
}

wxChoice* SwitchFunctionChoice(VelkorFrm& frame, int sw) {
    return wxDynamicCast(frame.Control(ids::kSwitchFunctionChoice[static_cast<std::size_t>(sw - kFirstSwitch)]), wxChoice);
}

void ExpectCountersHoldTheirWidestText(const TestPage& tester) {
    const wxWindow* table = tester.Counters();
    // The toolkit gives the columns their widths once it lays the table out.
    const wxStopWatch clock;
    while (tester.CounterColumnWidth(0) == 0 && clock.Time() < 2000) {
        wxYield();
        wxMilliSleep(10);
    }
    // The name as the window's language has it ("Mod 1", "Sch 17").
    const auto expectRoom = [&tester, table](int column, int input, const char* name) {
        const wxString widest = wxString::Format(wxGetTranslation(name), input) + ": 9999, 99/s";
        EXPECT_LE(table->GetTextExtent(widest).x, tester.CounterColumnWidth(column)) << "\"" << widest << "\" is cut";
    };
    for (int module = 1; module <= kModuleCount; ++module) expectRoom(0, module, "Mod %d");
    for (int sw = kFirstSwitch; sw <= kLastSwitch; ++sw) expectRoom(sw <= 24 ? 1 : 2, sw, "Sw %d");
    int columns = 0;
    for (int column = 0; column < 3; ++column) columns += tester.CounterColumnWidth(column);
    EXPECT_LE(columns, table->GetClientSize().x) << "every column in view";
}

std::optional<wxString> ScriptedFileDialogs::AskSavePath(const wxString& proposedName) {
    proposedNames.push_back(proposedName);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

std::optional<wxString> ScriptedFileDialogs::AskOpenPath() {
    if (openAnswers.empty()) return std::nullopt;
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

namespace {

template <typename Answer>
Answer Next(std::deque<Answer>& answers, Answer goOn) {
    if (answers.empty()) return goOn;
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

CloseAnswer ScriptedQuestions::AskBeforeClose() {
    asked.push_back("close");
    return Next(closeAnswers, CloseAnswer::Discard);
}

bool ScriptedQuestions::AskDiscardChanges(const wxString& question) {
    asked.push_back("discard: " + question.utf8_string());
    return Next(discardAnswers, true);
}

bool ScriptedQuestions::AskWriteWithoutBackup() {
    asked.push_back("no backup");
    return Next(noBackupAnswers, true);
}

bool ScriptedQuestions::AskWriteToOtherBoard(const wxString& shownBoard, const wxString& targetBoard) {
    asked.push_back("other board " + shownBoard.utf8_string() + " -> " + targetBoard.utf8_string());
    return Next(otherBoardAnswers, true);
}

void ScriptedQuestions::TellWriteFailed(const wxString& reason, const wxString& backupPath) {
    told.push_back("write failed: " + reason.utf8_string() + "; backup: " + backupPath.utf8_string());
}

std::string FrameTest::MakeBackupFolder() {
    // A name no other test process holds: create_directory fails on one that exists.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            std::filesystem::temp_directory_path() / ("velkor-frame-backups-" + std::to_string(random()));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) return candidate.u8string();
    }
    return std::string();
}

std::optional<SlotAction> ScriptedSlotQuestions::AskSlotAction(wxWindow*, bool armed) {
    menuOfferedCancel.push_back(armed);
    return Next(actions, std::optional<SlotAction>());
}

std::optional<KeyStroke> ScriptedSlotQuestions::AskKeyStroke(wxWindow*, const wxString& slotName, KeyStroke) {
    chooserTitles.push_back(slotName);
    return Next(keyStrokes, std::optional<KeyStroke>());
}

FrameTest::~FrameTest() {
    std::error_code ec;
    if (!backupFolder.empty()) std::filesystem::remove_all(backupFolder, ec);
    if (!frame) return;
    // Closing destroys the frame at idle time; finish that now, or delete a
    // frame that was never closed, so that no window outlives its test.
    if (wxPendingDelete.Member(frame))
        wxTheApp->ProcessIdle();
    else
        delete frame;
}

VelkorFrm& FrameTest::Build() {
    // A board another velkor holds is given up on quickly: no test waits for one.
    frame = new VelkorFrm(
        FrameServices{platform, &dialogs, &questions, &backups, &slotQuestions, std::chrono::milliseconds(100)}, nullptr);
    return *frame;
}

VelkorFrm& FrameTest::Start() {
    Build();
    frame->Show();
    Activate();
    return *frame;
}

void FrameTest::Activate(bool active) {
    wxActivateEvent event(wxEVT_ACTIVATE, active, frame->GetId());
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

void FrameTest::Click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void FrameTest::ShowPage(int index) {
    auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
    ASSERT_NE(notebook, nullptr);
    notebook->SetSelection(static_cast<std::size_t>(index));  // raises the page-change events, as a click on a tab does
}

void FrameTest::Click(int buttonId) { Click(Button(buttonId)); }

void FrameTest::Pick(wxChoice* choice, int index) {
    choice->SetSelection(index);  // raises no event by itself
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->ProcessWindowEvent(event);
}

void FrameTest::TypeInto(int textId, const wxString& text) {
    auto* field = wxDynamicCast(Find(textId), wxTextCtrl);
    ASSERT_NE(field, nullptr);
    field->SetValue(text);  // raises the text event, as typing does
    // The user typed a whole value: Enter ends the field's edit.
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(field);
    field->HandleWindowEvent(enter);
}

wxWindow* FrameTest::Find(int id) const { return frame->Control(id); }

wxButton* FrameTest::Button(int id) const { return wxDynamicCast(Find(id), wxButton); }

SimulatedPlatform::DeviceId FrameTest::PlugBoard(int n, const std::string& serial, const ConfigImage& memory) {
    return platform.PlugBoard("/dev/hidraw" + std::to_string(n), serial, memory);
}

ConfigImage SampleBoardMemory(std::uint8_t seed) {
    return TestImage()
        .ModuleFunction(1, 2)
        .ModuleRatio(1, 3)
        .SwitchFunction(17, 16)
        .Timing(static_cast<std::uint8_t>(20 + seed), static_cast<std::uint8_t>(30 + seed))
        .Firmware(15, seed)
        .Byte(50, 77)
        .Keys(seed);
}

ConfigImage AsFetchedFrom(ConfigImage memory) {
    std::fill(memory.Configuration.begin() + ConfigByte::BoardBlockSize, memory.Configuration.end(), std::uint8_t{0});
    return memory;
}

std::vector<std::uint8_t> RequestedReportIds(const SimulatedPlatform& platform, SimulatedPlatform::DeviceId device,
                                             SimulatedPlatform::RequestKind kind) {
    std::vector<std::uint8_t> reportIds;
    for (const SimulatedPlatform::Request& request : platform.Requests(device))
        if (request.kind == kind) reportIds.push_back(request.reportId);
    return reportIds;
}

wxChoice* FrameTest::Choice(int id) const { return wxDynamicCast(Find(id), wxChoice); }

wxString FrameTest::ShownText(int id) const {
    const auto* field = wxDynamicCast(Find(id), wxTextCtrl);
    return field ? field->GetValue() : Find(id)->GetLabel();
}

std::vector<wxString> FrameTest::ListedBoards() const {
    std::vector<wxString> listed;
    for (const wxString& item : Choice(ids::Selection)->GetStrings()) listed.push_back(item);
    return listed;
}

namespace {

wxString ControlState(const wxWindow& window) {
    wxString state = window.GetLabel();
    if (const auto* field = wxDynamicCast(&window, wxTextCtrl)) state = field->GetValue();
    if (const auto* choice = wxDynamicCast(&window, wxChoice)) {
        state << " selection " << choice->GetSelection() << " items";
        for (const wxString& item : choice->GetStrings()) state << " [" << item << "]";
    }
    state << (window.IsEnabled() ? " enabled " : " disabled ") << window.GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX);
    return state;
}

void CollectControlStates(const wxWindow& parent, std::map<wxString, wxString>& states) {
    for (const wxWindow* child : parent.GetChildren()) {
        states[wxString::Format("%s/%d", child->GetName(), child->GetId())] = ControlState(*child);
        CollectControlStates(*child, states);
    }
}

}  // namespace

std::map<wxString, wxString> FrameTest::ControlStates() const {
    std::map<wxString, wxString> states;
    frame->BuildAllPages();
    CollectControlStates(*frame, states);
    return states;
}

void FrameTest::DiscardFrame() {
    if (!frame) return;
    if (wxPendingDelete.Member(frame))
        wxTheApp->ProcessIdle();
    else
        delete frame;
    frame = nullptr;
}

namespace {

std::string Quoted(const wxString& text) { return "'" + text.utf8_string() + "'"; }

std::string ButtonState(const wxButton* button) {
    return Quoted(button->GetLabel()) + (button->IsEnabled() ? " enabled " : " disabled ") +
           button->GetBackgroundColour().GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}

std::string ChoiceState(const wxChoice* choice) {
    return std::to_string(choice->GetSelection()) + (choice->IsEnabled() ? " enabled" : " disabled");
}

}  // namespace

std::string DescribeChanges(const WindowState& expected, const WindowState& actual) {
    std::string changes;
    for (const auto& [control, shown] : expected) {
        const auto now = actual.find(control);
        const std::string nowShown = now == actual.end() ? "(missing)" : now->second;
        if (nowShown != shown) changes += control + ": " + shown + " -> " + nowShown + "\n";
    }
    return changes;
}

void FrameTest::ReleaseKey(int keyCode) {
    wxKeyEvent event(wxEVT_KEY_UP);
    event.SetEventObject(frame);
    event.m_keyCode = keyCode;
    frame->ProcessWindowEvent(event);
    if (heldKey_ == keyCode) heldKey_.reset();
}

bool FrameTest::PressKey(const SyntheticKey& key) {
    if (!key.autoRepeat && heldKey_) ReleaseKey(*heldKey_);
    heldKey_ = key.keyCode;
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.SetEventObject(frame);
    event.m_keyCode = key.keyCode;
    event.m_rawFlags = key.x11Keycode;  // what wxGTK reports under X11
    // What wxMSW reports: the key's virtual-key code, which NumLock changes on the keypad.
    const bool numLockOn = (key.keyCode >= WXK_NUMPAD0 && key.keyCode <= WXK_NUMPAD9) ||
                           key.keyCode == WXK_NUMPAD_DECIMAL || key.keyCode == WXK_NUMPAD_SEPARATOR;
    if (const auto physical = PhysicalKeyForX11Keycode(key.x11Keycode, numLockOn))
        event.m_rawCode = physical->virtualKey;
    event.m_isRepeat = key.autoRepeat;
    event.SetShiftDown((key.modifiers & wxMOD_SHIFT) != 0);
    event.SetControlDown((key.modifiers & wxMOD_CONTROL) != 0);
    event.SetRawControlDown((key.modifiers & wxMOD_CONTROL) != 0);
    event.SetAltDown((key.modifiers & wxMOD_ALT) != 0);
    frame->ProcessWindowEvent(event);
    return event.GetSkipped();
}

bool FrameTest::FocusOn(wxWindow* window) {
    frame->Raise();  // without a window manager the keyboard follows the pointer otherwise
    // A control on a hidden notebook page cannot take the focus.
    for (wxWindow* child = window; child && child->GetParent(); child = child->GetParent())
        if (auto* notebook = wxDynamicCast(child->GetParent(), wxNotebook)) {
            const int page = notebook->FindPage(child);
            if (page != wxNOT_FOUND) notebook->SetSelection(static_cast<std::size_t>(page));
        }
    window->SetFocus();
    const wxStopWatch clock;
    while (wxWindow::FindFocus() != window && clock.Time() < 2000) {
        wxYield();
        wxMilliSleep(10);
    }
    return wxWindow::FindFocus() == window;
}

WindowState FrameTest::CaptureWindowState() const {
    WindowState state;
    for (int slot = 1; slot <= kSlotCount; ++slot) state["slot " + std::to_string(slot)] = ButtonState(frame->SlotButton(slot));
    for (int m = 1; m <= kModuleCount; ++m) {
        state["module " + std::to_string(m) + " function"] = ChoiceState(ModuleFunctionChoice(*frame, m));
        state["module " + std::to_string(m) + " ratio"] = ChoiceState(RatioChoice(*frame, m));
    }
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k)
        state["switch " + std::to_string(k) + " function"] = ChoiceState(SwitchFunctionChoice(*frame, k));
    state["length field"] = Quoted(wxDynamicCast(Find(ids::WxEdit1), wxTextCtrl)->GetValue());
    state["space field"] = Quoted(wxDynamicCast(Find(ids::WxEdit2), wxTextCtrl)->GetValue());
    state["key set button"] = ButtonState(Button(ids::WxButton71));
    state["overrun button"] = Quoted(Button(ids::WxButton72)->GetLabel());
    state["firmware version"] = Quoted(wxDynamicCast(Find(ids::WxStaticText6), wxStaticText)->GetLabel());
    state["armed slot"] = std::to_string(frame->ArmedSlot());
    return state;
}

SimulatedPlatform::DeviceId FrameTest::ReadBoardHolding(const ConfigImage& memory, const std::string& serial) {
    if (boardRead_) platform.Unplug(*boardRead_);
    boardRead_ = platform.PlugBoard("/dev/hidraw" + std::to_string(100 + boardsReadCount_++), serial, memory);
    Click(ids::WxButton5);  // Refresh opens the last board found: this one
    Click(ids::WxButton3);  // Read
    return *boardRead_;
}

}  // namespace velkor::test
