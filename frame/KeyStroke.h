// A key-down event decoded as the board would store it: the one path from a
// key event to virtual key, usage, modifier bits and label, shared by slot
// capture and the key tester.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class wxKeyEvent;

namespace velkor {

struct DecodedKeyStroke {
    bool modifierAlone;  // Shift, Ctrl, Alt or AltGr by itself: waits for its key
    std::uint8_t virtualKey;
    std::uint8_t usage;  // 0 for a key the board cannot send
    std::uint8_t modifierBits;
    std::string label;  // as a slot shows it, with its leading space
};

DecodedKeyStroke DecodeKeyStroke(const wxKeyEvent& event);

// A key name from the key tables in the user's language.
std::string TranslatedKeyName(std::string_view name);

}  // namespace velkor
