// The sheet as one self-contained HTML document, to print or keep: no file,
// font or script of its own outside it, so it prints offline and the same
// anywhere.  Its print style sheet sets the paper, keeps each input whole on
// one page, and carries no meaning by colour: black on white, the notes told
// from the strokes by their column and the typed text by its words.
#pragma once

#include <string>

#include "sheet/Paper.h"
#include "sheet/Sheet.h"

namespace velkor::sheet {

std::string HtmlSheet(const Sheet& sheet, const Paper& paper);

}  // namespace velkor::sheet
