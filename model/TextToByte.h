// Numbers typed by the user or read from a file become one byte the way the
// Windows runtime's _wtoi reads them; only the low 8 bits are kept.
#pragma once

#include <cstdint>
#include <string_view>

namespace velkor {

// Leading white space, an optional sign, decimal digits up to the first other
// character; no digits gives 0; beyond 32 bits saturates to INT_MAX / INT_MIN.
int ParseIntLikeWtoi(std::string_view text);

// Low 8 bits of ParseIntLikeWtoi(text).
std::uint8_t TextToByte(std::string_view text);

}  // namespace velkor
