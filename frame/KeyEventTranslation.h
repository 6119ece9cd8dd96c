// What a key-down event means for capture: the Windows virtual-key code of
// the key (which the key tables are written for) and the modifier bits held.
#pragma once

#include <cstdint>

class wxKeyEvent;

namespace velkor {

struct KeyPress {
    std::uint8_t virtualKey;  // 0 for a key that has no code we know
    bool modifierAlone;       // Shift, Ctrl, Alt or AltGr pressed by itself
};

// One file per toolkit (gtk/, msw/ and generic/KeyEventTranslation.cpp).
KeyPress TranslateKeyPress(const wxKeyEvent& event);

// Whether AltGr is held on a toolkit that does not report it as Ctrl + Alt
// itself; one file per toolkit, as above.
bool AltGrHeldApart(const wxKeyEvent& event);

// Alt, Ctrl and Shift as modifier bits; AltGr counts as Ctrl and Alt, as on
// Windows, where the toolkit tells it apart from Alt.
std::uint8_t ModifierBitsOf(const wxKeyEvent& event);

}  // namespace velkor
