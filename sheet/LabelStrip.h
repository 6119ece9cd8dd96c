// The sheet as labels to stick under the inputs: one per input in use, its
// name (or "Module 3") and what each of its slots does (the note, else the
// stroke) in small text, at true scale on a page of the paper (all lengths
// in millimetres), in rows and columns with thin cut marks.  More labels
// than one page holds continue on a second page below the first.
#pragma once

#include <string>

#include "sheet/Paper.h"
#include "sheet/Sheet.h"

namespace velkor::sheet {

// size must fit the paper (LabelSizeProblem).
std::string LabelStrip(const Sheet& sheet, const LabelSize& size, const Paper& paper);

}  // namespace velkor::sheet
