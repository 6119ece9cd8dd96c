// The Windows virtual-key code of a physical key pressed under X11.
//
// The key tables are indexed by the code Windows gives a key with a UK layout. X11 does not
// report that code, but it does report the hardware keycode (the Linux evdev code + 8), which
// names the physical key whatever layout is active. Mapping that code gives every key the
// same virtual-key code it would have on Windows, so a capture stores the key at the position
// the user pressed, independent of the host's layout.
#pragma once

#include <cstdint>
#include <optional>

namespace velkor {

struct PhysicalKey {
    std::uint8_t virtualKey;  // Windows virtual-key code of the key (UK layout)
    bool isModifier;          // Shift, Ctrl, Alt or AltGr, left or right: alone they capture nothing
};

// keycode: the X hardware keycode (evdev code + 8), as wxKeyEvent::GetRawKeyFlags() gives it
// on wxGTK/X11. numLockOn: the keypad digits and point give their navigation keys when
// NumLock is off, as on Windows. Nothing for a key we do not know.
std::optional<PhysicalKey> PhysicalKeyForX11Keycode(unsigned keycode, bool numLockOn);

}  // namespace velkor
