// What a key stroke types on a computer, beside the label it has here.
//
// A slot stores a key position (the board's usage ID), and its label names
// that position as on a UK keyboard.  The computer the board is plugged into
// reads the position in its own layout: the key labelled "Y" types "z" on a
// German one.  A layout is asked what a position types; the stroke's text is
// shown only where it says something other than the label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkor {

// What a key gives at one shift level of a layout.
struct TypedText {
    enum class Kind { Nothing, Character, DeadKey };
    Kind kind = Kind::Nothing;
    // UTF-8: the character typed, or the accent a dead key puts on the next one.
    std::string text;

    bool operator==(const TypedText& other) const { return kind == other.kind && text == other.text; }
    bool operator!=(const TypedText& other) const { return !(*this == other); }
};

// A keyboard layout, asked about a key by the board's usage ID.  NumLock
// counts as on for the keypad: the board's keypad keys are its digits.
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;
    virtual TypedText Types(std::uint8_t usage, bool shifted) const = 0;
    // What the key gives with AltGr (the third level; with Shift, the
    // fourth), only where AltGr gives the key something of its own: a key
    // that AltGr leaves as it is, and the keypad, give nothing.
    virtual TypedText TypesWithAltGr(std::uint8_t usage, bool shifted) const = 0;
    // "German", as the system names the layout; empty where it does not say.
    virtual std::string Name() const = 0;
};

// What the labels mean: the UK keyboard they are named for.
const KeyboardLayout& LabelLayout();

// What the stroke types in the layout, written like a label without its
// leading space ("z", "ctl+z", "dead ^"): Shift is in the character, Ctrl
// and Alt stay named, and a dead key is deadKey before its accent (the
// window's is its language's word).  Nothing when the key types nothing
// printable there, or just what its label means.
std::optional<std::string> TypedOtherThanLabel(const KeyboardLayout& layout, std::uint8_t usage, std::uint8_t modifierBits,
                                               std::string_view deadKey = "dead");

// The key's position as Linux numbers keys (its evdev code, which for the
// main block is also the PC scan code); 0 for a usage with no key.
unsigned KeyPositionOfUsage(std::uint8_t usage);
// Num/ to Num., whose meaning NumLock changes.
constexpr bool IsKeypadUsage(std::uint8_t usage) { return usage >= 0x54 && usage <= 0x63; }

}  // namespace velkor
