#pragma once

class wxTopLevelWindow;

namespace velkor {

// Gives the window the program's icon, drawn at the sizes desktops ask for.
void SetWindowIcon(wxTopLevelWindow* window);

}  // namespace velkor
