// The configuration image: everything the tool knows about one board's setup.
// The same 192 bytes travel to the board as feature reports and into files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velkor {

constexpr std::size_t kImageArraySize = 64;  // bytes in each of the three arrays
constexpr int kSlotCount = 64;                // key slots, numbered 1..64
constexpr int kModuleCount = 8;               // encoder modules 1..8
constexpr int kFirstSwitch = 17;              // further switches 17..32
constexpr int kLastSwitch = 32;
constexpr int kSwitchCount = kLastSwitch - kFirstSwitch + 1;

using ImageBytes = std::array<std::uint8_t, kImageArraySize>;

struct ConfigImage {
    ImageBytes Configuration{};  // the configuration block
    ImageBytes Modifier{};       // modifier bits of slot s at index s - 1
    ImageBytes UsageID{};        // HID usage ID of slot s at index s - 1

    bool operator==(const ConfigImage& other) const {
        return Configuration == other.Configuration && Modifier == other.Modifier &&
               UsageID == other.UsageID;
    }
    bool operator!=(const ConfigImage& other) const { return !(*this == other); }
};

// Byte map of the configuration block.
namespace ConfigByte {
constexpr std::size_t ModuleFunction = 0;   // + (m - 1) for module m
constexpr std::size_t SwitchFunction = 16;  // + (k - 17) for switch k, i.e. byte k - 1
constexpr std::size_t ModuleRatio = 32;     // + (m - 1) for module m, i.e. byte 31 + m
constexpr std::size_t Length = 40;          // key-stroke length in ms
constexpr std::size_t Space = 41;           // space between key strokes in ms
constexpr std::size_t KeySet = 42;          // 0 own keys, non-zero the HIDMacros set
constexpr std::size_t Overrun = 43;         // 0 off, non-zero on
constexpr std::size_t FirmwareHigh = 46;
constexpr std::size_t FirmwareLow = 47;
constexpr std::size_t BoardBlockSize = 48;  // bytes 0..47 live on the board; 48..63 only here
}  // namespace ConfigByte

// Whether two images hold the same bytes where a board keeps them: the
// configuration block's first 48 bytes but its firmware version (which the
// board keeps as its own whatever it is sent), and both key arrays.
inline bool SameStoredBytes(const ConfigImage& a, const ConfigImage& b) {
    for (std::size_t i = 0; i < ConfigByte::BoardBlockSize; ++i) {
        if (i == ConfigByte::FirmwareHigh || i == ConfigByte::FirmwareLow) continue;
        if (a.Configuration[i] != b.Configuration[i]) return false;
    }
    return a.Modifier == b.Modifier && a.UsageID == b.UsageID;
}

// Key-stroke timing a new configuration starts with, in ms.
constexpr std::uint8_t kDefaultLength = 10;
constexpr std::uint8_t kDefaultSpace = 5;
// The length the board is taken to use once it is found, until its own
// configuration has been read.
constexpr std::uint8_t kLengthBeforeFirstRead = 5;

// Modifier bits of a slot.
namespace ModifierBit {
constexpr std::uint8_t Ctrl = 0x01;
constexpr std::uint8_t Shift = 0x02;
constexpr std::uint8_t Alt = 0x04;
}  // namespace ModifierBit

constexpr std::size_t ModuleFunctionOffset(int module) { return ConfigByte::ModuleFunction + static_cast<std::size_t>(module - 1); }
constexpr std::size_t ModuleRatioOffset(int module) { return ConfigByte::ModuleRatio + static_cast<std::size_t>(module - 1); }
constexpr std::size_t SwitchFunctionOffset(int sw) { return static_cast<std::size_t>(sw - 1); }

// Slot numbers (1..64) of an input.  Module m owns m, m + 8, m + 16, m + 24.
constexpr std::array<int, 4> ModuleSlots(int module) { return {module, module + 8, module + 16, module + 24}; }
// Switch k of 17..24 owns On k + 16 and Off k + 24; k of 25..32 owns On k + 24 and Off k + 32.
constexpr int SwitchOnSlot(int sw) { return sw <= 24 ? sw + 16 : sw + 24; }
constexpr int SwitchOffSlot(int sw) { return sw <= 24 ? sw + 24 : sw + 32; }

}  // namespace velkor
