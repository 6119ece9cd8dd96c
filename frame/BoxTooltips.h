// The controls a box frames are its siblings, not its children, and GTK asks
// the first sibling under the pointer for a tooltip: the box, drawn first,
// which has none, so that hovering a framed control never showed one.  The
// box answers for the control under the pointer instead.  One file per
// toolkit; does nothing where the controls answer for themselves.
#pragma once

class wxStaticBox;

namespace velkor {

void AnswerTooltipsOfFramedControls(wxStaticBox* box);

}  // namespace velkor
