// The names a screen reader gives the window's controls.  A label alone does
// not say what a control is for: a slot button shows only its key stroke, a
// timing field only its number.  No toolkit types here.
#pragma once

#include <string>

#include "frame/layout/WindowLayout.h"

namespace velkor::layout {

// What the slot is for: "Module 3, UP/On", "Module 3, second DOWN/Off",
// "Switch 21, Off".
std::string SlotName(int slot);

// A slot with what it holds: "Module 3, UP/On: ctl+F1", "Switch 21, Off:
// (empty)"; the label is the button's, leading space and all.
std::string SlotNameWithLabel(int slot, const std::string& label);

// The control's name, or nothing when its own text already says it (boxes,
// fixed texts, the notebook, a page, which its tab names) or it is named by
// what it shows (the status line).  shown: what the control shows now,
// which names a slot and the key-set button.
std::string AccessibleNameOf(const Control& control, const std::string& shown);

// The key-set button's name: what its click does (its label without the
// arrow, for %s) and which set the board uses now.
inline constexpr const char* kOwnKeysInUseName = N_("%s (own keys in use)");
inline constexpr const char* kHidMacrosInUseName = N_("%s (HidMacros keys in use)");

}  // namespace velkor::layout
