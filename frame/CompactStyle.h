#pragma once

#include <cmath>

class wxChoice;
class wxTopLevelWindow;

namespace velkor {

// The window's controls sit at fixed pixel sizes (23-pixel buttons and
// choices); the default GTK theme pads them so much that their text is cut.
// This lowers the padding and minimum heights for this application only,
// and sets the layout's text size: its 9 points, or the desktop's font when
// that is larger than the toolkit's usual 10 points.  Call it again after
// the desktop font changed.  One file per toolkit; does nothing where none
// is needed.
void ApplyCompactStyle();

// The lower padding and heights are for window's own fixed-size controls:
// the toolkit's dialogs (questions, the file chooser) size their buttons for
// the desktop's theme, and lowered, their text lost its descenders.
void KeepCompact(wxTopLevelWindow* window);

// The factor by which the layout's places and sizes grow with the text:
// 1 unless the desktop's font is larger than the layout was drawn for.
double LayoutScale();

// A length of the layout in pixels, grown by that factor.
inline int ScaledPixels(int pixels) { return static_cast<int>(std::lround(pixels * LayoutScale())); }

// Lays the window out again when it moves to a monitor of another scale
// (Windows' per-monitor DPI).  Does nothing where the toolkit scales the
// whole window itself.
void FollowMonitorScale(wxTopLevelWindow* window);

// A choice in a column too narrow for its longest item at the window's text
// size shows its items in a slightly smaller text (with a narrower arrow on
// GTK; on Windows only as much smaller as its longest item needs).
void UseSmallerText(wxChoice* choice);

// Items too long for the choice lose their middle rather than their end, so
// that serial numbers that start alike stay apart ("VK00…B3").
void EllipsizeInTheMiddle(wxChoice* choice);

// Asks for the window to appear in the middle of its screen, in the way a
// window manager honours (openbox, for one, puts a window that only says
// where it is at the top left); on Wayland the compositor places it.  Call
// it before the window is shown.
void CentreWhenShown(wxTopLevelWindow* window);

}  // namespace velkor
