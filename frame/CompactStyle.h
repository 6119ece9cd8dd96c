#pragma once

namespace velkor {

// The window's controls sit at fixed pixel sizes (23-pixel buttons and
// choices); the default GTK theme pads them so much that their text is cut.
// This lowers the padding and minimum heights for this application only.
// One file per toolkit; does nothing where none is needed.
void ApplyCompactStyle();

}  // namespace velkor
