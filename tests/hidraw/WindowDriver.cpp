// Drives the real window on the real HID stack, for the emulated-board cases:
//   window_driver SAVE_PATH LOAD_PATH
// starts the window (which finds the board and reads it), saves what it read
// to SAVE_PATH, loads LOAD_PATH, writes it to the board and reads it back.
// After each step it prints "<step>: <status text>" (and the board list after
// start, and the file name Save proposes); the case that runs it checks those
// lines, the files and the board.
//   window_driver --watch
// starts the window watching for boards through udev, prints "start: <status>",
// then each status text the window shows as boards come and go ("status: ..."
// and "listed: A, B"), until it is terminated.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/init.h>
#include <wx/statusbr.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>

#include "device/BoardWatcher.h"
#include "device/HidapiPlatform.h"
#include "frame/CompactStyle.h"
#include "frame/FileDialogs.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"

namespace {

// Answers each dialog with the next path given.
class AnsweringDialogs : public velkor::FileDialogs {
public:
    std::deque<wxString> answers;
    std::optional<wxString> AskSavePath(const wxString& proposedName) override {
        std::printf("proposed: %s\n", proposedName.utf8_str().data());
        return Next();
    }
    std::optional<wxString> AskOpenPath() override { return Next(); }

private:
    std::optional<wxString> Next() {
        if (answers.empty()) return std::nullopt;
        wxString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

void Print(const char* step, const wxString& text) { std::printf("%s: %s\n", step, text.utf8_str().data()); }

void Click(velkor::VelkorFrm& frame, int id) {
    wxWindow* button = frame.FindWindow(id);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void ClickAndPrint(velkor::VelkorFrm& frame, const char* step, int id) {
    Click(frame, id);
    Print(step, frame.StatusText());
}

wxString ListedBoards(velkor::VelkorFrm& frame) {
    const auto* list = wxDynamicCast(frame.FindWindow(velkor::ids::Selection), wxChoice);
    wxString listed;
    for (unsigned i = 0; i < list->GetCount(); ++i) listed += (i ? ", " : "") + list->GetString(i);
    return listed;
}

// Prints every status the window shows, as it shows it, until terminated:
// a mark in the status bar itself tells when the window showed another.
void PrintStatusChanges(velkor::VelkorFrm& frame) {
    const wxString mark = " (printed)";
    frame.GetStatusBar()->SetStatusText(mark, 0);
    for (;;) {
        wxTheApp->Yield(true);
        if (frame.GetStatusBar()->GetStatusText(0) == mark) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        Print("status", frame.StatusText());
        Print("listed", ListedBoards(frame));
        std::fflush(stdout);
        frame.GetStatusBar()->SetStatusText(mark, 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool watch = argc == 2 && std::strcmp(argv[1], "--watch") == 0;
    if (argc != 3 && !watch) {
        std::fprintf(stderr, "usage: %s SAVE_PATH LOAD_PATH\n", argv[0]);
        return 2;
    }
    wxApp::SetInstance(new wxApp);
    int toolkitArgc = 1;  // the paths are ours, not options for the toolkit
    if (!wxEntryStart(toolkitArgc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    velkor::ApplyCompactStyle();
    {
        velkor::HidapiPlatform platform;
        AnsweringDialogs dialogs;
        if (!watch) dialogs.answers = {wxString::FromUTF8(argv[1]), wxString::FromUTF8(argv[2])};
        velkor::FrameServices services{platform, &dialogs};
        if (watch) services.boardWatcher = velkor::MakeSystemBoardWatcher;
        auto* frame = new velkor::VelkorFrm(services, nullptr);
        frame->Show();
        wxActivateEvent activation(wxEVT_ACTIVATE, true, frame->GetId());
        activation.SetEventObject(frame);
        frame->ProcessWindowEvent(activation);
        Print("start", frame->StatusText());
        if (watch) {
            std::fflush(stdout);
            PrintStatusChanges(*frame);
        }
        const auto* list = wxDynamicCast(frame->FindWindow(velkor::ids::Selection), wxChoice);
        for (unsigned i = 0; i < list->GetCount(); ++i) Print("listed", list->GetString(i));

        ClickAndPrint(*frame, "save", velkor::ids::WxButton6);
        ClickAndPrint(*frame, "load", velkor::ids::WxButton2);
        ClickAndPrint(*frame, "write", velkor::ids::WxButton1);
        ClickAndPrint(*frame, "read", velkor::ids::WxButton3);
        delete frame;
    }
    wxEntryCleanup();
    return 0;
}
