// Keyboard layouts by the names xkeyboard-config gives them ("de", "fr",
// "us", "gb", "de(neo)"), for telling what a configuration types on a
// computer other than this one.  One file per system: libxkbcommon where it
// is (linux/NamedLayout.cpp), none elsewhere (generic/NamedLayout.cpp).
#pragma once

#include <memory>
#include <string>

#include "model/KeyTyping.h"

namespace velkor {

// The layout, or nullptr after putting into *problem why there is none
// ("No keyboard layout is called \"xx\"").
std::unique_ptr<KeyboardLayout> LoadNamedLayout(const std::string& name, std::string* problem);

}  // namespace velkor
