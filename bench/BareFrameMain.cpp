// The floor of the memory figure: a program that starts as velkor does and
// shows the bare frame, with nothing of velkor's own behind it.
#include <wx/app.h>

#include "bench/BareFrame.h"
#include "frame/CompactStyle.h"

class BareFrameApp : public wxApp {
public:
    bool OnInit() override {
        // No command-line parsing, as in velkor.
        velkor::ApplyCompactStyle();
        auto* frame = new velkor::bench::BareFrame;
        frame->SetBackgroundColour(velkor::bench::MainWindowColour());
        SetTopWindow(frame);
        frame->Show(true);
        return true;
    }
};

wxIMPLEMENT_APP(BareFrameApp);
