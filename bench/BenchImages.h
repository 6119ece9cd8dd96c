// Two fully configured images for the window benchmarks.  Every slot of both
// holds a key, every input uses all the slots it can, and the two differ in
// every slot label, every function, every ratio and both timing fields, so
// that switching from one to the other changes everything a refresh shows.
#pragma once

#include <cstdint>

#include "model/ConfigImage.h"

namespace velkor::bench {

enum class ImageVariant { First, Second };

inline ConfigImage ConfiguredImage(ImageVariant variant) {
    const bool first = variant == ImageVariant::First;
    ConfigImage image;
    // Module functions "Dual Encoder" (2) and "Encoder + Switch" (8) both use
    // all four slots and offer the ratio; switch functions "ON - OFF" (32)
    // and "Pushbutton" (16).
    for (int m = 1; m <= kModuleCount; ++m) {
        image.Configuration[ModuleFunctionOffset(m)] = first ? 2 : 8;
        image.Configuration[ModuleRatioOffset(m)] = static_cast<std::uint8_t>(first ? m : 9 - m);
    }
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) image.Configuration[SwitchFunctionOffset(k)] = first ? 32 : 16;
    image.Configuration[ConfigByte::Length] = first ? 10 : 20;
    image.Configuration[ConfigByte::Space] = first ? 5 : 15;
    image.Configuration[ConfigByte::FirmwareHigh] = 1;
    image.Configuration[ConfigByte::FirmwareLow] = 5;
    // Letters a..z (usage IDs 4..29), the second image shifted by 13 and with Shift.
    constexpr int kLetters = 26;
    constexpr int kFirstLetterUsage = 4;
    for (std::size_t i = 0; i < kImageArraySize; ++i) {
        const int letter = static_cast<int>(i + (first ? 0 : 13)) % kLetters;
        image.UsageID[i] = static_cast<std::uint8_t>(kFirstLetterUsage + letter);
        image.Modifier[i] = first ? 0 : ModifierBit::Shift;
    }
    return image;
}

}  // namespace velkor::bench
