// X keysyms (which GDK's key values are too) as what a key types.
#pragma once

#include <cstdint>

#include "model/KeyTyping.h"

namespace velkor {

// keysym: what the layout gives the key; unicode: that keysym's character as
// the keymap library converts it (0 for none).  Control characters (Return,
// Tab, Escape, Delete) are nothing printable; a dead key is named by its accent.
TypedText TypedTextOfKeysym(std::uint32_t keysym, std::uint32_t unicode);

}  // namespace velkor
