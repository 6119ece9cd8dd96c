// Desktops find a window's icon and menu entry by the name the program
// gives itself, which must be the desktop file's name without ".desktop"
// (the application id on Wayland, the class under X11).  GTK takes that
// name from the program's file name, which a renamed copy or a launcher
// changes; the program says it instead.  Call it before the toolkit starts.
// One file per toolkit; does nothing where the window carries its icon.
#pragma once

namespace velkor {

void UseDesktopEntryName();

}  // namespace velkor
