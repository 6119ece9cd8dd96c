#pragma once

namespace velkor {

// The window's controls sit at fixed pixel sizes (23-pixel buttons and
// choices); the default GTK theme pads them so much that their text is cut.
// This lowers the padding and minimum heights for this application only,
// and sets the layout's text size: its 9 points, or the desktop's font when
// that is larger than the toolkit's usual 10 points.  Call it again after
// the desktop font changed.  One file per toolkit; does nothing where none
// is needed.
void ApplyCompactStyle();

// The factor by which the layout's places and sizes grow with the text:
// 1 unless the desktop's font is larger than the layout was drawn for.
double LayoutScale();

}  // namespace velkor
