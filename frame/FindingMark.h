// The mark of a slot whose stroke may not reach the program: a small warning
// sign beside its label, which stays as it is.  The sign brings its own dark
// outline and light fill, so that it reads on the buttons of any theme, light
// or dark, and it says what it says by its shape, not by a colour.  A screen
// reader learns of it as the button's image, described by the reason.
#pragma once

#include <wx/string.h>

class wxButton;

namespace velkor {

// reason empty: no mark.
void ShowFindingMark(wxButton* button, const wxString& reason);

}  // namespace velkor
