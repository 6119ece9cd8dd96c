// Keyboard traversal in the order the eye reads the window: row by row from
// the top, left to right within a row.  The layout table lists controls in
// the order they were designed, which is not the order they are seen.
#pragma once

class wxWindow;

namespace velkor {

// Reorders the traversal of parent's controls that take the focus.  Call it
// once the parent's controls are built.
void OrderTabsAsOnScreen(wxWindow* parent);

}  // namespace velkor
