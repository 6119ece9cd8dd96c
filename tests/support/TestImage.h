// Configuration images for tests, built in one chain of what matters to the
// test: TestImage().ModuleFunction(1, 2).Slot(1, ModifierBit::Ctrl, 0x06).
// Everything not named stays 0, as in a new ConfigImage.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/ConfigImage.h"

namespace velkor {

class TestImage {
public:
    TestImage() = default;
    // Starts from an image a test already has, to change a few bytes of it.
    explicit TestImage(const ConfigImage& start) : image_(start) {}

    // Every byte differs from the others and from another seed's, so that a
    // byte landing in the wrong place, or not landing, shows: configuration
    // byte i holds seed + i, modifier i seed + 64 + i, usage i seed + 128 + i.
    TestImage& Pattern(std::uint8_t seed) {
        for (std::size_t i = 0; i < kImageArraySize; ++i) {
            image_.Configuration[i] = static_cast<std::uint8_t>(seed + i);
            image_.Modifier[i] = static_cast<std::uint8_t>(seed + 64 + i);
            image_.UsageID[i] = static_cast<std::uint8_t>(seed + 128 + i);
        }
        return *this;
    }

    TestImage& Byte(std::size_t offset, std::uint8_t value) {
        image_.Configuration[offset] = value;
        return *this;
    }
    // All 64 configuration bytes, those only files keep included.
    TestImage& EveryByte(std::uint8_t value) {
        image_.Configuration.fill(value);
        return *this;
    }

    TestImage& ModuleFunction(int module, std::uint8_t function) { return Byte(ModuleFunctionOffset(module), function); }
    TestImage& ModuleRatio(int module, std::uint8_t ratio) { return Byte(ModuleRatioOffset(module), ratio); }
    TestImage& SwitchFunction(int sw, std::uint8_t function) { return Byte(SwitchFunctionOffset(sw), function); }
    TestImage& EveryModule(std::uint8_t function) {
        for (int m = 1; m <= kModuleCount; ++m) ModuleFunction(m, function);
        return *this;
    }
    TestImage& EveryRatio(std::uint8_t ratio) {
        for (int m = 1; m <= kModuleCount; ++m) ModuleRatio(m, ratio);
        return *this;
    }
    TestImage& EverySwitch(std::uint8_t function) {
        for (int k = kFirstSwitch; k <= kLastSwitch; ++k) SwitchFunction(k, function);
        return *this;
    }
    // Key-stroke length and space, in ms.
    TestImage& Timing(std::uint8_t length, std::uint8_t space) {
        return Byte(ConfigByte::Length, length).Byte(ConfigByte::Space, space);
    }
    TestImage& Firmware(std::uint8_t high, std::uint8_t low) {
        return Byte(ConfigByte::FirmwareHigh, high).Byte(ConfigByte::FirmwareLow, low);
    }

    // Slot numbers run 1..64, as the window and the board's documents count them.
    TestImage& Slot(int slot, std::uint8_t modifierBits, std::uint8_t usage) {
        return Modifier(slot, modifierBits).Usage(slot, usage);
    }
    TestImage& Modifier(int slot, std::uint8_t modifierBits) {
        image_.Modifier[Index(slot)] = modifierBits;
        return *this;
    }
    TestImage& Usage(int slot, std::uint8_t usage) {
        image_.UsageID[Index(slot)] = usage;
        return *this;
    }
    // The letters A..Z round the slots, the first slot holding the letter
    // `first` letters after A: every slot shows a key.
    TestImage& LetterKeys(int first) {
        for (std::size_t i = 0; i < kImageArraySize; ++i)
            image_.UsageID[i] = static_cast<std::uint8_t>(0x04 + (i + static_cast<std::size_t>(first)) % 26);
        return *this;
    }
    // The letters as LetterKeys gives them, with modifier bits 0..7 round the
    // slots from `first` on: no two slots hold the same key stroke.
    TestImage& Keys(int first) {
        for (std::size_t i = 0; i < kImageArraySize; ++i)
            image_.Modifier[i] = static_cast<std::uint8_t>((i + static_cast<std::size_t>(first)) % 8);
        return LetterKeys(first);
    }

    ConfigImage Build() const { return image_; }
    // Implicit, so that a chain can stand where an image is taken.
    operator ConfigImage() const { return image_; }

private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }

    ConfigImage image_;
};

// An image whose bytes all differ, as TestImage::Pattern gives it.
inline ConfigImage PatternImage(std::uint8_t seed) { return TestImage().Pattern(seed); }

}  // namespace velkor
