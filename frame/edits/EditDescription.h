// What an undo or a redo changed, in the words of the status line: "Length
// 250 → 10 ms".  No toolkit types here.
#pragma once

#include <string>

#include "model/ConfigImage.h"

namespace velkor {

// The settings that differ between the two images, from before to after,
// when nothing else differs; empty when a slot, a function or several other
// bytes changed too, which a few words cannot say.
std::string DescribeEdit(const ConfigImage& before, const ConfigImage& after);

}  // namespace velkor
