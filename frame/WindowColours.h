// The layout table's colours as the toolkit's.
#pragma once

#include <wx/colour.h>

#include "frame/WindowLayout.h"

namespace velkor {

inline wxColour ColourOf(layout::Rgb rgb) { return wxColour(rgb.red, rgb.green, rgb.blue); }

}  // namespace velkor
