// The keys that turn the notebook's pages from anywhere in the window, the
// Test page included, where every other key is a stroke under test: the
// board sends only the strokes its slots hold, so these stay the user's
// unless a slot holds one, which the Test page then says.
#pragma once

#include <vector>

#include "frame/KeyStroke.h"
#include "model/ConfigImage.h"

class wxNotebook;

namespace velkor {

enum class PageKey { None, Previous, Next, ClearTest };

struct PageKeyStroke {
    KeyStroke stroke;
    PageKey key;
};

// Ctrl+PageUp and Ctrl+Shift+Tab: the previous page; Ctrl+PageDown and
// Ctrl+Tab: the next; Ctrl+Delete empties the Test page's list and counters.
const std::vector<PageKeyStroke>& PageKeyStrokes();
PageKey PageKeyOf(const KeyStroke& stroke);

// The slots (1..64) whose key stroke is one of these, in slot order.
std::vector<int> SlotsHoldingPageKeys(const ConfigImage& image);

// Shows the previous or next page, round the ends, as a click on its tab
// would, and takes the focus into it (to the tabs on the Test page).
void TurnPage(wxNotebook* notebook, PageKey key);

}  // namespace velkor
