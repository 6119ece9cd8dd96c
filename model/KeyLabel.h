// The text a slot button shows for a key stroke.  Capture and the slot refresh
// both compose it here, so a key reads the same however it got into a slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ConfigImage.h"

namespace velkor {

// " " + "alt+" + "ctl+" + "shft+" (as the bits say, always in this order) + name.
std::string ComposeLabel(std::uint8_t modifierBits, std::string_view keyName);

// Label of the key stroke stored in the image for a 0-based slot index (slot - 1).
std::string SlotLabel(const ConfigImage& image, int index);

}  // namespace velkor
