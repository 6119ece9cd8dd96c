// Images whose bytes all differ from each other and from another seed's, so
// that a byte landing in the wrong place, or not landing, shows.
#pragma once

#include <cstdint>

#include "model/ConfigImage.h"

namespace velkor::test {

inline ConfigImage PatternImage(std::uint8_t seed) {
    ConfigImage image;
    for (std::size_t i = 0; i < kImageArraySize; ++i) {
        image.Configuration[i] = static_cast<std::uint8_t>(seed + i);
        image.Modifier[i] = static_cast<std::uint8_t>(seed + 64 + i);
        image.UsageID[i] = static_cast<std::uint8_t>(seed + 128 + i);
    }
    return image;
}

}  // namespace velkor::test
