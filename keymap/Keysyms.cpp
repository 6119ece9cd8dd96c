#include "keymap/Keysyms.h"

#include <string>

#include "model/Utf8.h"

namespace velkor {
namespace {

// The dead keysyms (X11's keysymdef.h, 0xfe50 on) and the accent each puts
// on the next letter, as the spacing character a person recognises.
struct DeadKey {
    std::uint32_t keysym;
    char32_t accent;
};

constexpr DeadKey kDeadKeys[] = {
    {0xfe50, U'`'},      // dead_grave
    {0xfe51, U'\u00B4'}, // dead_acute
    {0xfe52, U'^'},      // dead_circumflex
    {0xfe53, U'~'},      // dead_tilde
    {0xfe54, U'\u00AF'}, // dead_macron
    {0xfe55, U'\u02D8'}, // dead_breve
    {0xfe56, U'\u02D9'}, // dead_abovedot
    {0xfe57, U'\u00A8'}, // dead_diaeresis
    {0xfe58, U'\u00B0'}, // dead_abovering
    {0xfe59, U'\u02DD'}, // dead_doubleacute
    {0xfe5a, U'\u02C7'}, // dead_caron
    {0xfe5b, U'\u00B8'}, // dead_cedilla
    {0xfe5c, U'\u02DB'}, // dead_ogonek
    {0xfe5d, U'\u037A'}, // dead_iota
    {0xfe60, U'\u0323'}, // dead_belowdot
    {0xfe64, U'\u2019'}, // dead_psili
    {0xfe65, U'\u2018'}, // dead_dasia
};

constexpr std::uint32_t kFirstDeadKeysym = 0xfe50, kLastDeadKeysym = 0xfe8f;

bool Printable(std::uint32_t unicode) {
    return unicode >= 0x20 && unicode != 0x7F && !(unicode >= 0x80 && unicode < 0xA0) && unicode <= 0x10FFFF;
}

}  // namespace

TypedText TypedTextOfKeysym(std::uint32_t keysym, std::uint32_t unicode) {
    if (keysym >= kFirstDeadKeysym && keysym <= kLastDeadKeysym) {
        for (const DeadKey& dead : kDeadKeys)
            if (dead.keysym == keysym) return {TypedText::Kind::DeadKey, Utf8(dead.accent)};
        // A rarer accent: still a dead key, shown with the placeholder that
        // stands for "a mark on the next letter".
        return {TypedText::Kind::DeadKey, Utf8(U'\u25CC')};
    }
    if (!Printable(unicode)) return {};
    return {TypedText::Kind::Character, Utf8(static_cast<char32_t>(unicode))};
}

}  // namespace velkor
