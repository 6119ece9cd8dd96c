// What the program's window shows for a board's image, read off a real
// window, and the plain toolkit calls that make a floor window show it too.
#pragma once

#include <wx/string.h>

#include <array>

#include "bench/BareFrame.h"
#include "bench/BenchImages.h"
#include "device/simulated/SimulatedPlatform.h"
#include "model/ConfigImage.h"

namespace velkor {
class VelkorFrm;
}

namespace velkor::bench {

// The values a refresh sets: labels, selections and fields.
struct ShownValues {
    std::array<wxString, kSlotCount> labels;
    std::array<int, kModuleCount> moduleSelections{};
    std::array<int, kModuleCount> ratioSelections{};
    std::array<int, kSwitchCount> switchSelections{};
    wxString length;
    wxString space;
};

// The program's window, started on one board that holds the first image,
// with every page built.
class StartedWindow {
public:
    StartedWindow();
    ~StartedWindow();
    StartedWindow(const StartedWindow&) = delete;
    StartedWindow& operator=(const StartedWindow&) = delete;

    VelkorFrm& Frame() { return *frame_; }
    ShownValues Shown() const;

private:
    SimulatedPlatform platform_;
    VelkorFrm* frame_ = nullptr;
};

// What the program's window shows for each of the two images, read off a
// real window at the first call.
const ShownValues& ShownFor(ImageVariant variant);

// Every value set with plain toolkit calls, changed or not; the controls of
// pages the floor left empty are skipped.
void SetEverything(BareFrame& frame, const ShownValues& shown);

}  // namespace velkor::bench
