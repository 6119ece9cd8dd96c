#include "FrameFixture.h"

#include <wx/app.h>
#include <wx/textctrl.h>

namespace velkor::test {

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

FrameTest::~FrameTest() {
    if (!frame) return;
    // Closing destroys the frame at idle time; finish that now, or delete a
    // frame that was never closed, so that no window outlives its test.
    if (wxPendingDelete.Member(frame))
        wxTheApp->ProcessIdle();
    else
        delete frame;
}

VelkorFrm& FrameTest::Build() {
    frame = new VelkorFrm(FrameServices{platform, &dialogs}, nullptr);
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
}

wxWindow* FrameTest::Find(int id) const { return frame->FindWindow(id); }

wxButton* FrameTest::Button(int id) const { return wxDynamicCast(Find(id), wxButton); }

SimulatedPlatform::DeviceId FrameTest::PlugBoard(int n, const std::string& serial, const ConfigImage& memory) {
    return platform.PlugBoard("/dev/hidraw" + std::to_string(n), serial, memory);
}

}  // namespace velkor::test
