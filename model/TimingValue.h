// A key-stroke length or space typed by the user: taken only when the byte
// can hold it as typed and the board's range allows it, so that 300 never
// goes out as 44.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velkor {

constexpr int kMinTimingMs = 1;
constexpr int kMaxTimingMs = 250;

// A whole number from 1 to 250, white space around it allowed; nothing for
// anything else (empty, a sign, a fraction, letters, out of range).
std::optional<std::uint8_t> ParseTimingValue(std::string_view text);

}  // namespace velkor
