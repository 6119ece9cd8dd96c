#pragma once

#include <cstdint>
#include <string>

namespace velkor {

// Each byte split into decimal tens and units, printed as hexadecimal:
// 15, 3 -> "1.5.0.3"; 123 -> "c.3"; 255 -> "19.5".
std::string FirmwareVersionText(std::uint8_t high, std::uint8_t low);

// Shown when no board was found at start.
inline constexpr const char* kNoFirmwareVersionText = "-.-.-.-";
// Shown before anything was read.
inline constexpr const char* kInitialFirmwareVersionText = "0.0.0.0";

}  // namespace velkor
