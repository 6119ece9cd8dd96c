#include "file/TemporaryName.h"

#include <atomic>
#include <chrono>

namespace velkor {

std::string TemporaryName(std::uint64_t processId) {
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t x = processId * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      (counter.fetch_add(1) << 40);
    // splitmix64: spreads the bits so that successive names differ everywhere.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz012345";  // 32 letters, 5 bits each
    std::string name = ".velkor-";
    for (int i = 0; i < 10; ++i, x >>= 5) name += kLetters[x & 31];
    return name;
}

}  // namespace velkor
