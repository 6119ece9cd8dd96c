// Start-up: from creating the window to the first idle event after it was
// shown and activated.  The program's window reads its one board during the
// activation; the floor shows the same controls and does nothing else.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/BareFrame.h"
#include "bench/BenchImages.h"
#include "bench/ToolkitLoop.h"
#include "device/SimulatedPlatform.h"
#include "frame/VelkorFrm.h"

namespace velkor::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Times one start of the window that makeWindow returns, shown, activated
// and run to its first idle event; preparing and destroying are not timed.
template <typename Prepare, typename MakeWindow>
void TimeStartups(benchmark::State& state, Prepare prepare, MakeWindow makeWindow) {
    for (auto _ : state) {
        prepare();
        const auto start = Clock::now();
        wxTopLevelWindow* window = makeWindow();
        window->SetBackgroundColour(MainWindowColour());
        window->Show(true);
        Activate(*window);
        const bool idled = RunUntilFirstIdle();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        DestroyWindow(window);
        if (!idled) {
            state.SkipWithError("no idle event after the window was shown");
            break;
        }
    }
}

void StartupVelkor(benchmark::State& state) {
    std::unique_ptr<SimulatedPlatform> platform;
    const ConfigImage board = ConfiguredImage(ImageVariant::First);
    TimeStartups(
        state,
        [&] {
            // A fresh board for each start, as a program started anew finds it.
            platform = std::make_unique<SimulatedPlatform>();
            platform->PlugBoard("/dev/hidraw0", "VK0001A7", board);
        },
        [&]() -> wxTopLevelWindow* { return new VelkorFrm(FrameServices{*platform}, nullptr); });
}

void StartupFloor(benchmark::State& state) {
    TimeStartups(
        state, [] {}, []() -> wxTopLevelWindow* { return new BareFrame; });
}

BENCHMARK(StartupVelkor)->Name("startup/velkor")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartupFloor)->Name("startup/floor")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::bench
