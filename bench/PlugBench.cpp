// Plugging: from a board's file arriving in the simulator's folder to the
// window listing it, through the folder's watcher and the window's event
// loop, as a plugged board reaches the list.  Absolute, in milliseconds.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "bench/BenchImages.h"
#include "bench/ToolkitLoop.h"
#include "device/FolderWatcher.h"
#include "device/simulated/DirectoryPlatform.h"
#include "file/ConfigFile.h"
#include "frame/VelkorFrm.h"

namespace velkor::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Handles what the loop has until the window lists count boards; false when
// it did not within a few seconds.
bool RunUntilListed(const VelkorFrm& frame, std::size_t count) {
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while (frame.Link().Boards().size() != count) {
        if (Clock::now() > giveUp) return false;
        wxTheApp->Yield(true);
    }
    return true;
}

void PlugToList(benchmark::State& state) {
    const fs::path work = fs::temp_directory_path() / ("velkor-plug-bench-" + std::to_string(std::random_device()()));
    const fs::path boards = work / "boards";
    fs::create_directories(boards);
    SaveConfiguration(ConfiguredImage(ImageVariant::First), (boards / "VK0001A7.xml").u8string());
    const fs::path staged = work / "VK0003C4.xml";
    {
        DirectoryPlatform platform(boards.u8string());
        FrameServices services{platform};
        services.boardWatcher = [&](BoardWatcher::Changed changed) { return MakeFolderWatcher(boards.u8string(), std::move(changed)); };
        auto* frame = new VelkorFrm(services, nullptr);
        frame->Show(true);
        Activate(*frame);
        RunUntilSettled();
        for (auto _ : state) {
            SaveConfiguration(ConfiguredImage(ImageVariant::Second), staged.u8string());
            const auto start = Clock::now();
            fs::rename(staged, boards / "VK0003C4.xml");
            const bool listed = RunUntilListed(*frame, 2);
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            fs::remove(boards / "VK0003C4.xml");
            if (!listed || !RunUntilListed(*frame, 1)) {
                state.SkipWithError("the window did not list the board plugged in");
                break;
            }
        }
        DestroyWindow(frame);
    }
    fs::remove_all(work);
}
BENCHMARK(PlugToList)->Name("plug_to_list")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace velkor::bench
