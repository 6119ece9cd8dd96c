// A key stroke as the board stores it, and a key-down event decoded into
// one: the one path from a key event to virtual key, usage, modifier bits and
// label, shared by slot capture and the key tester.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class wxKeyEvent;

namespace velkor {

// A key stroke as a slot holds it; the empty one sends nothing.
struct KeyStroke {
    std::uint8_t modifierBits = 0;
    std::uint8_t usage = 0;  // 0 for a key the board cannot send
};

struct DecodedKeyStroke {
    bool modifierAlone;  // Shift, Ctrl, Alt or AltGr by itself: waits for its key
    std::uint8_t virtualKey;
    KeyStroke stroke;
    std::string label;  // as a slot shows it, with its leading space
};

DecodedKeyStroke DecodeKeyStroke(const wxKeyEvent& event);

// A key name from the key tables in the user's language, where velkor's
// catalogue names it; key labels stay as the board stores them otherwise.
std::string TranslatedKeyName(std::string_view name);

}  // namespace velkor
