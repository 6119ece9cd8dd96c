// Fetch plus Send of the whole image over a simulated board that answers at
// once: the link's own cost on top of the five transfers each way.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "bench/BenchImages.h"
#include "device/BoardLink.h"
#include "device/simulated/SimulatedPlatform.h"

namespace velkor::bench {
namespace {

// The simulated board logs every request; plugging a fresh one this often
// keeps that log small (and the run's memory flat).
constexpr std::size_t kExchangesPerBoard = 4096;

// One simulated board, discovered and open.
struct OpenBoard {
    explicit OpenBoard(const ConfigImage& memory) : link(platform) {
        platform.PlugBoard("/dev/hidraw0", "VK0001A7", memory);
        link.Discover();
    }
    SimulatedPlatform platform;
    BoardLink link;
};

void Exchange(benchmark::State& state) {
    ConfigImage image = ConfiguredImage(ImageVariant::First);
    auto board = std::make_unique<OpenBoard>(image);
    if (!board->link.HasOpenBoard()) return state.SkipWithError("the simulated board did not open");
    std::size_t exchanges = 0;
    for (auto _ : state) {
        if (++exchanges == kExchangesPerBoard) {
            state.PauseTiming();
            board = std::make_unique<OpenBoard>(image);
            exchanges = 0;
            state.ResumeTiming();
        }
        const TransferResult fetched = board->link.Fetch(image);
        const TransferResult sent = board->link.Send(image);
        if (!fetched.Succeeded() || !sent.Succeeded()) return state.SkipWithError("a transfer failed");
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(Exchange)->Name("exchange")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor::bench
