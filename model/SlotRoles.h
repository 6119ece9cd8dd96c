// What a slot does for its input under the input's function: "UP", "push",
// "second Off".  The window's column headings ("UP/On") name a slot's place
// whatever the function; a person reading what a knob does wants its role.
#pragma once

#include "model/ConfigImage.h"

namespace velkor {

// The slot's role under the function its input has in the image; nullptr
// where that function leaves the slot idle.  A module whose function byte
// the window cannot show counts as an "Encoder", as the window shows it.
const char* SlotRole(const ConfigImage& image, int slot);

}  // namespace velkor
