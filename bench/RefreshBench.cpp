// Refreshing the window from the image, against the naive toolkit calls that
// set every label, selection and field whether or not it changed.
#include <benchmark/benchmark.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <array>
#include <chrono>
#include <memory>

#include "bench/BareFrame.h"
#include "bench/BenchImages.h"
#include "bench/ShownValues.h"
#include "bench/ToolkitLoop.h"
#include "frame/VelkorFrm.h"

namespace velkor::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The floor's window, shown as the program shows its own.
BareFrame* NewShownBareFrame() {
    auto* frame = new BareFrame;
    frame->SetBackgroundColour(MainWindowColour());
    frame->Show(true);
    Activate(*frame);
    DrainEvents();
    return frame;
}

// Times step(iteration) alone.  Before each step, untimed, the toolkit
// handles what the previous one queued (re-layouts, repaints), as the
// program's loop would, and prepare(iteration) runs.
template <typename Prepare, typename Step>
void TimeSteps(benchmark::State& state, Prepare prepare, Step step) {
    std::size_t iteration = 0;
    for (auto _ : state) {
        DrainEvents();
        prepare(iteration);
        const auto start = Clock::now();
        step(iteration);
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++iteration;
    }
    DrainEvents();
}

void Nothing(std::size_t) {}

ImageVariant Alternating(std::size_t iteration) { return iteration % 2 == 0 ? ImageVariant::Second : ImageVariant::First; }

void RefreshSameVelkor(benchmark::State& state) {
    StartedWindow window;  // its first read shows the first image
    TimeSteps(state, Nothing, [&](std::size_t) { window.Frame().UpdateButtons(); });
}

void RefreshSameFloor(benchmark::State& state) {
    const ShownValues& shown = ShownFor(ImageVariant::First);
    auto* frame = NewShownBareFrame();
    SetEverything(*frame, shown);
    TimeSteps(state, Nothing, [&](std::size_t) { SetEverything(*frame, shown); });
    DestroyWindow(frame);
}

void RefreshChangedVelkor(benchmark::State& state) {
    StartedWindow window;
    const std::array<ConfigImage, 2> images = {ConfiguredImage(ImageVariant::First), ConfiguredImage(ImageVariant::Second)};
    // The image changes before the timed refresh, as a read or a load changes it.
    TimeSteps(
        state, [&](std::size_t iteration) { window.Frame().Image() = images[static_cast<std::size_t>(Alternating(iteration))]; },
        [&](std::size_t) { window.Frame().UpdateButtons(); });
}

void RefreshChangedFloor(benchmark::State& state) {
    const std::array<const ShownValues*, 2> shown = {&ShownFor(ImageVariant::First), &ShownFor(ImageVariant::Second)};
    auto* frame = NewShownBareFrame();
    SetEverything(*frame, *shown[0]);
    TimeSteps(state, Nothing, [&](std::size_t iteration) {
        SetEverything(*frame, *shown[static_cast<std::size_t>(Alternating(iteration))]);
    });
    DestroyWindow(frame);
}

BENCHMARK(RefreshSameVelkor)->Name("refresh_same/velkor")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RefreshSameFloor)->Name("refresh_same/floor")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RefreshChangedVelkor)->Name("refresh_changed/velkor")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RefreshChangedFloor)->Name("refresh_changed/floor")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor::bench
