// Key strokes the desktop keeps for itself (Alt+Tab, Super+...) never reach
// a window unless it asks for them.  While a slot waits for a key the
// window asks, so that such a stroke can be captured like any other, and
// gives them back as soon as the slot is disarmed.  Where the desktop
// offers no such request, the slot menu's "Choose key..." assigns them.
// One file per toolkit; does nothing where the toolkit cannot ask.
#pragma once

class wxWindow;

namespace velkor {

// window: the top-level window that has the keyboard.  Asking twice, or
// giving back what was not asked for, does nothing.
void AskForCompositorShortcuts(wxWindow* window);
void GiveBackCompositorShortcuts(wxWindow* window);

}  // namespace velkor
