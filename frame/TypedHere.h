// What a key stroke types on this computer, in the words the window uses
// wherever a person reads a key: a slot's tooltip and accessible
// description, the Test page's strokes and the Choose key list.  Each says
// it only where the key types something other than its label says.
#pragma once

#include <wx/string.h>

#include <cstdint>

namespace velkor {

// "z", "ctl+z", "dead ^"; empty where there is nothing to add.
wxString TypedHere(std::uint8_t usage, std::uint8_t modifierBits);

// "Types “z” on this computer (German)", without the parenthesis where the
// system does not name its layout; empty where there is nothing to add.
wxString TypesOnThisComputer(std::uint8_t usage, std::uint8_t modifierBits);

// A label (without its leading space) with what it types: "Y (types z here)".
wxString LabelWithTypedHere(const wxString& label, std::uint8_t usage, std::uint8_t modifierBits);

}  // namespace velkor
