// The window's keyboard shortcuts, one row per command button.  The
// accelerator table, the buttons' tooltips and the README's list are all
// made from or checked against this table.
#pragma once

#include <wx/accel.h>
#include <wx/string.h>

#include <vector>

namespace velkor {

struct Shortcut {
    int buttonId;  // the command it clicks
    int modifiers;  // wxACCEL_NORMAL, wxACCEL_CTRL ...
    int keyCode;    // 'O', WXK_F5 ...
};

const std::vector<Shortcut>& Shortcuts();

// The keys as people write them: "Ctrl+O", "F5".
wxString KeysOf(const Shortcut& shortcut);

// The shortcut of a button, if it has one.
const Shortcut* ShortcutFor(int buttonId);

wxAcceleratorTable ShortcutTable();

}  // namespace velkor
