// The three fixed key tables: Windows virtual-key code -> HID usage ID,
// virtual-key code -> key name, and usage ID -> key name.
#pragma once

#include <cstdint>
#include <string_view>

namespace velkor {

constexpr int kVirtualKeyTableSize = 248;  // codes 248..255 have neither usage nor name
constexpr int kUsageTableSize = 256;

// Usage ID to store for a captured key; 0 when the key has none.
std::uint8_t UsageForVirtualKey(std::uint8_t virtualKey);
// Name of a pressed key; empty when it has none.
std::string_view NameForVirtualKey(std::uint8_t virtualKey);
// Name of a stored usage ID; empty when it has none.
std::string_view NameForUsage(std::uint8_t usage);

}  // namespace velkor
