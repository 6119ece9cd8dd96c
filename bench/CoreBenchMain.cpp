// Runs the benchmarks that need no display: file reading and report exchange.
#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The reader and wxXmlDocument both use wxBase, initialised once.
    wxInitializer wx;
    if (!wx) {
        std::fprintf(stderr, "cannot initialise wxWidgets\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
