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
#include "bench/ToolkitLoop.h"
#include "device/SimulatedPlatform.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"

namespace velkor::bench {
namespace {

using Clock = std::chrono::steady_clock;

// What the program's window shows for an image: the values the naive calls set.
struct ShownValues {
    std::array<wxString, kSlotCount> labels;
    std::array<int, kModuleCount> moduleSelections{};
    std::array<int, kModuleCount> ratioSelections{};
    std::array<int, kSwitchCount> switchSelections{};
    wxString length;
    wxString space;
};

// The program's window, started on one board that holds the first image.
class StartedWindow {
public:
    StartedWindow() {
        platform_.PlugBoard("/dev/hidraw0", "VK0001A7", ConfiguredImage(ImageVariant::First));
        frame_ = new VelkorFrm(FrameServices{platform_}, nullptr);
        frame_->SetBackgroundColour(MainWindowColour());
        frame_->Show(true);
        Activate(*frame_);
        // A refresh sets what every page shows, as the floor's does: a window
        // whose pages were all shown once.
        frame_->BuildAllPages();
        DrainEvents();
    }
    ~StartedWindow() { DestroyWindow(frame_); }
    StartedWindow(const StartedWindow&) = delete;
    StartedWindow& operator=(const StartedWindow&) = delete;

    VelkorFrm& Frame() { return *frame_; }

    ShownValues Shown() const {
        ShownValues shown;
        for (int s = 1; s <= kSlotCount; ++s) shown.labels[s - 1] = frame_->SlotButton(s)->GetLabel();
        for (int m = 1; m <= kModuleCount; ++m) {
            shown.moduleSelections[m - 1] = frame_->ModuleFunctionChoice(m)->GetSelection();
            shown.ratioSelections[m - 1] = frame_->RatioChoice(m)->GetSelection();
        }
        for (int k = kFirstSwitch; k <= kLastSwitch; ++k)
            shown.switchSelections[k - kFirstSwitch] = frame_->SwitchFunctionChoice(k)->GetSelection();
        shown.length = Field(ids::WxEdit1)->GetValue();
        shown.space = Field(ids::WxEdit2)->GetValue();
        return shown;
    }

private:
    wxTextCtrl* Field(int id) const { return wxDynamicCast(frame_->FindWindow(id), wxTextCtrl); }

    SimulatedPlatform platform_;
    VelkorFrm* frame_ = nullptr;
};

// What the program's window shows for each of the two images, read off a
// real window once.
const ShownValues& ShownFor(ImageVariant variant) {
    static const std::array<ShownValues, 2> shown = [] {
        StartedWindow window;
        std::array<ShownValues, 2> values;
        for (ImageVariant v : {ImageVariant::First, ImageVariant::Second}) {
            window.Frame().Image() = ConfiguredImage(v);
            window.Frame().UpdateButtons();
            values[static_cast<std::size_t>(v)] = window.Shown();
        }
        return values;
    }();
    return shown[static_cast<std::size_t>(variant)];
}

// The floor's window, shown as the program shows its own.
BareFrame* NewShownBareFrame() {
    auto* frame = new BareFrame;
    frame->SetBackgroundColour(MainWindowColour());
    frame->Show(true);
    Activate(*frame);
    DrainEvents();
    return frame;
}

// The floor: every value set, changed or not, with plain toolkit calls.
void SetEverything(BareFrame& frame, const ShownValues& shown) {
    for (std::size_t i = 0; i < frame.slotButtons.size(); ++i) frame.slotButtons[i]->SetLabel(shown.labels[i]);
    for (std::size_t i = 0; i < frame.moduleChoices.size(); ++i) frame.moduleChoices[i]->SetSelection(shown.moduleSelections[i]);
    for (std::size_t i = 0; i < frame.switchChoices.size(); ++i) frame.switchChoices[i]->SetSelection(shown.switchSelections[i]);
    for (std::size_t i = 0; i < frame.ratioChoices.size(); ++i) frame.ratioChoices[i]->SetSelection(shown.ratioSelections[i]);
    frame.lengthField->SetValue(shown.length);
    frame.spaceField->SetValue(shown.space);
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
