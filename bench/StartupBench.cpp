// Start-up: from creating the window to the first idle event after it was
// shown and activated.  The program's window reads its one board during the
// activation; the floors show the same controls (all of them, or only what
// the first page shows) and do nothing else.  And the first switch to the
// second page, which the program builds in the background after start, or
// when it is first shown.
#include <benchmark/benchmark.h>
#include <wx/notebook.h>

#include <chrono>
#include <memory>

#include "bench/BareFrame.h"
#include "bench/BenchImages.h"
#include "bench/ShownValues.h"
#include "bench/ToolkitLoop.h"
#include "device/simulated/SimulatedPlatform.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"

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
        state, [] {}, []() -> wxTopLevelWindow* { return new BareFrame(BareFrame::Pages::All); });
}

void StartupFirstPageFloor(benchmark::State& state) {
    TimeStartups(
        state, [] {}, []() -> wxTopLevelWindow* { return new BareFrame(BareFrame::Pages::FirstOnly); });
}

// Not a figure: the first-page floor showing the board's labels, selections
// and fields too, set with plain calls as it is made.  The program's window
// shows them; what it costs beyond this floor is the program's own.
void StartupFirstPageShownFloor(benchmark::State& state) {
    TimeStartups(
        state, [] { ShownFor(ImageVariant::First); },  // read off a real window once, untimed
        []() -> wxTopLevelWindow* {
            auto* frame = new BareFrame(BareFrame::Pages::FirstOnly);
            SetEverything(*frame, ShownFor(ImageVariant::First));
            return frame;
        });
}

// From the click on the second tab of a window that started on one board
// to the first idle event after it: the page is shown, laid out and drawn,
// and built if it was not yet.  A user's first click comes after the window
// has settled, when it has built its other pages in the background; `AtOnce`
// clicks at the first idle event instead, before any of that.
enum class SwitchAfter { Settling, FirstIdle };

void TimeFirstPageSwitch(benchmark::State& state, SwitchAfter when) {
    const ConfigImage board = ConfiguredImage(ImageVariant::First);
    for (auto _ : state) {
        SimulatedPlatform platform;
        platform.PlugBoard("/dev/hidraw0", "VK0001A7", board);
        auto* frame = new VelkorFrm(FrameServices{platform}, nullptr);
        frame->SetBackgroundColour(MainWindowColour());
        frame->Show(true);
        Activate(*frame);
        RunUntilFirstIdle();
        if (when == SwitchAfter::Settling && !RunUntilSettled()) {
            DestroyWindow(frame);
            state.SkipWithError("the window did not settle after start");
            break;
        }
        DrainEvents();
        auto* notebook = wxDynamicCast(frame->FindWindow(ids::Notebook), wxNotebook);
        const auto start = Clock::now();
        notebook->SetSelection(1);  // raises the page events, as a click on the tab does
        const bool idled = RunUntilFirstIdle();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        DestroyWindow(frame);
        if (!idled) {
            state.SkipWithError("no idle event after the page switch");
            break;
        }
    }
}

void FirstPageSwitch(benchmark::State& state) { TimeFirstPageSwitch(state, SwitchAfter::Settling); }
void FirstPageSwitchAtOnce(benchmark::State& state) { TimeFirstPageSwitch(state, SwitchAfter::FirstIdle); }

BENCHMARK(StartupVelkor)->Name("startup/velkor")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartupFloor)->Name("startup/floor")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartupFirstPageFloor)->Name("startup_first_page/floor")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartupFirstPageShownFloor)->Name("startup_first_page_shown/floor")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPageSwitch)->Name("first_page_switch")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPageSwitchAtOnce)->Name("first_page_switch_at_once")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::bench
