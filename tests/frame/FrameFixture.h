// A real main window on simulated boards and scripted file dialogs.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>

#include <deque>
#include <optional>
#include <string>

#include "device/SimulatedPlatform.h"
#include "frame/VelkorFrm.h"

namespace velkor::test {

// Answers the file dialogs from a queue: a path, or nothing for Cancel.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::deque<std::optional<wxString>> saveAnswers;
    std::deque<std::optional<wxString>> openAnswers;
    std::vector<wxString> proposedNames;

    std::optional<wxString> AskSavePath(const wxString& proposedName) override;
    std::optional<wxString> AskOpenPath() override;
};

class FrameTest : public testing::Test {
protected:
    ~FrameTest() override;

    // Builds the frame (after the boards were plugged) without activating it.
    VelkorFrm& Build();
    // Builds, shows and runs the first activation.
    VelkorFrm& Start();

    // Events as the toolkit delivers them.
    void Activate(bool active = true);
    void Click(wxButton* button);
    void Click(int buttonId);
    void Pick(wxChoice* choice, int index);
    void TypeInto(int textId, const wxString& text);
    wxWindow* Find(int id) const;
    wxButton* Button(int id) const;
    wxString Status() const { return frame->StatusText(); }

    // A board of the board IDs at /dev/hidrawN.
    SimulatedPlatform::DeviceId PlugBoard(int n, const std::string& serial, const ConfigImage& memory = {});

    SimulatedPlatform platform;
    ScriptedFileDialogs dialogs;
    VelkorFrm* frame = nullptr;
};

}  // namespace velkor::test
