// Runs the window benchmarks inside a live toolkit (under xvfb-run).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <cstdio>

#include "frame/CompactStyle.h"

int main(int argc, char** argv) {
    // The benchmark flags go first: the toolkit would reject them.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    wxApp::SetInstance(new wxApp);  // without an application object the first frame aborts
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    // As the program does before it creates its window; the floor gets it too.
    velkor::ApplyCompactStyle();
    {
        // An active loop lets the benchmarks yield to the toolkit between steps.
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
