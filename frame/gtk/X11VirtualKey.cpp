#include "frame/gtk/X11VirtualKey.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace velkor {
namespace {

// X numbers its hardware keycodes from 8: keycode = evdev code + 8.
constexpr unsigned kX11KeycodeOffset = 8;
// X keycodes fit in a byte; anything above is not a key.
constexpr std::size_t kX11KeycodeCount = 256;

struct KeyRow {
    std::uint8_t evdevCode;
    std::uint8_t virtualKey;            // with NumLock on, for the keypad
    std::uint8_t virtualKeyNumLockOff;  // differs from virtualKey only on the keypad digits and point
    bool isModifier;
};

constexpr KeyRow Key(std::uint8_t evdevCode, std::uint8_t virtualKey) {
    return {evdevCode, virtualKey, virtualKey, false};
}

constexpr KeyRow Modifier(std::uint8_t evdevCode, std::uint8_t virtualKey) {
    return {evdevCode, virtualKey, virtualKey, true};
}

constexpr KeyRow Keypad(std::uint8_t evdevCode, std::uint8_t numLockOn, std::uint8_t numLockOff) {
    return {evdevCode, numLockOn, numLockOff, false};
}

// Evdev codes are those of linux/input-event-codes.h, written out so this builds anywhere.
// Virtual-key codes are what Windows reports for the same key with a UK layout.
constexpr KeyRow kKeyRows[] = {
    Key(1, 0x1B),    // KEY_ESC
    Key(2, '1'),     // KEY_1
    Key(3, '2'),     // KEY_2
    Key(4, '3'),     // KEY_3
    Key(5, '4'),     // KEY_4
    Key(6, '5'),     // KEY_5
    Key(7, '6'),     // KEY_6
    Key(8, '7'),     // KEY_7
    Key(9, '8'),     // KEY_8
    Key(10, '9'),    // KEY_9
    Key(11, '0'),    // KEY_0
    Key(12, 0xBD),   // KEY_MINUS        -_
    Key(13, 0xBB),   // KEY_EQUAL        =+
    Key(14, 0x08),   // KEY_BACKSPACE
    Key(15, 0x09),   // KEY_TAB
    Key(16, 'Q'),    // KEY_Q
    Key(17, 'W'),    // KEY_W
    Key(18, 'E'),    // KEY_E
    Key(19, 'R'),    // KEY_R
    Key(20, 'T'),    // KEY_T
    Key(21, 'Y'),    // KEY_Y
    Key(22, 'U'),    // KEY_U
    Key(23, 'I'),    // KEY_I
    Key(24, 'O'),    // KEY_O
    Key(25, 'P'),    // KEY_P
    Key(26, 0xDB),   // KEY_LEFTBRACE    [{
    Key(27, 0xDD),   // KEY_RIGHTBRACE   ]}
    Key(28, 0x0D),   // KEY_ENTER
    Modifier(29, 0x11),  // KEY_LEFTCTRL
    Key(30, 'A'),    // KEY_A
    Key(31, 'S'),    // KEY_S
    Key(32, 'D'),    // KEY_D
    Key(33, 'F'),    // KEY_F
    Key(34, 'G'),    // KEY_G
    Key(35, 'H'),    // KEY_H
    Key(36, 'J'),    // KEY_J
    Key(37, 'K'),    // KEY_K
    Key(38, 'L'),    // KEY_L
    Key(39, 0xBA),   // KEY_SEMICOLON    ;:
    Key(40, 0xC0),   // KEY_APOSTROPHE   '@ on a UK keyboard
    Key(41, 0xDF),   // KEY_GRAVE        `¬ on a UK keyboard
    Modifier(42, 0x10),  // KEY_LEFTSHIFT
    Key(43, 0xDE),   // KEY_BACKSLASH    #~ on a UK keyboard, the key by Enter
    Key(44, 'Z'),    // KEY_Z
    Key(45, 'X'),    // KEY_X
    Key(46, 'C'),    // KEY_C
    Key(47, 'V'),    // KEY_V
    Key(48, 'B'),    // KEY_B
    Key(49, 'N'),    // KEY_N
    Key(50, 'M'),    // KEY_M
    Key(51, 0xBC),   // KEY_COMMA        ,<
    Key(52, 0xBE),   // KEY_DOT          .>
    Key(53, 0xBF),   // KEY_SLASH        /?
    Modifier(54, 0x10),  // KEY_RIGHTSHIFT
    Key(55, 0x6A),   // KEY_KPASTERISK
    Modifier(56, 0x12),  // KEY_LEFTALT
    Key(57, 0x20),   // KEY_SPACE
    Key(58, 0x14),   // KEY_CAPSLOCK
    Key(59, 0x70),   // KEY_F1
    Key(60, 0x71),   // KEY_F2
    Key(61, 0x72),   // KEY_F3
    Key(62, 0x73),   // KEY_F4
    Key(63, 0x74),   // KEY_F5
    Key(64, 0x75),   // KEY_F6
    Key(65, 0x76),   // KEY_F7
    Key(66, 0x77),   // KEY_F8
    Key(67, 0x78),   // KEY_F9
    Key(68, 0x79),   // KEY_F10
    Key(69, 0x90),   // KEY_NUMLOCK
    Key(70, 0x91),   // KEY_SCROLLLOCK
    Keypad(71, 0x67, 0x24),  // KEY_KP7    Home
    Keypad(72, 0x68, 0x26),  // KEY_KP8    Up
    Keypad(73, 0x69, 0x21),  // KEY_KP9    PgUp
    Key(74, 0x6D),   // KEY_KPMINUS
    Keypad(75, 0x64, 0x25),  // KEY_KP4    Left
    Keypad(76, 0x65, 0x0C),  // KEY_KP5    Clear
    Keypad(77, 0x66, 0x27),  // KEY_KP6    Right
    Key(78, 0x6B),   // KEY_KPPLUS
    Keypad(79, 0x61, 0x23),  // KEY_KP1    End
    Keypad(80, 0x62, 0x28),  // KEY_KP2    Down
    Keypad(81, 0x63, 0x22),  // KEY_KP3    PgDn
    Keypad(82, 0x60, 0x2D),  // KEY_KP0    Ins
    Keypad(83, 0x6E, 0x2E),  // KEY_KPDOT  Del
    Key(86, 0xDC),   // KEY_102ND        \| left of Z on a UK keyboard
    Key(87, 0x7A),   // KEY_F11
    Key(88, 0x7B),   // KEY_F12
    Key(96, 0x0D),   // KEY_KPENTER      Windows does not tell it from Enter
    Modifier(97, 0x11),   // KEY_RIGHTCTRL
    Key(98, 0x6F),   // KEY_KPSLASH
    Key(99, 0x2C),   // KEY_SYSRQ        Print Screen
    Modifier(100, 0x12),  // KEY_RIGHTALT  AltGr
    Key(102, 0x24),  // KEY_HOME
    Key(103, 0x26),  // KEY_UP
    Key(104, 0x21),  // KEY_PAGEUP
    Key(105, 0x25),  // KEY_LEFT
    Key(106, 0x27),  // KEY_RIGHT
    Key(107, 0x23),  // KEY_END
    Key(108, 0x28),  // KEY_DOWN
    Key(109, 0x22),  // KEY_PAGEDOWN
    Key(110, 0x2D),  // KEY_INSERT
    Key(111, 0x2E),  // KEY_DELETE
    Key(119, 0x13),  // KEY_PAUSE
    // The Windows and menu keys are keys of their own, not modifiers: they are captured.
    Key(125, 0x5B),  // KEY_LEFTMETA
    Key(126, 0x5C),  // KEY_RIGHTMETA
    Key(127, 0x5D),  // KEY_COMPOSE      menu key
};

// Row index + 1 per X keycode; 0 where no row names the keycode.
using KeycodeIndex = std::array<std::uint8_t, kX11KeycodeCount>;

static_assert(std::size(kKeyRows) < 255, "row numbers must fit the index");

constexpr KeycodeIndex BuildKeycodeIndex() {
    KeycodeIndex index{};
    for (std::size_t row = 0; row < std::size(kKeyRows); ++row) {
        index[kKeyRows[row].evdevCode + kX11KeycodeOffset] = static_cast<std::uint8_t>(row + 1);
    }
    return index;
}

constexpr bool EachKeycodeHasOneRow() {
    KeycodeIndex seen{};
    for (const KeyRow& row : kKeyRows) {
        const unsigned keycode = row.evdevCode + kX11KeycodeOffset;
        if (keycode >= kX11KeycodeCount || seen[keycode] != 0) return false;
        seen[keycode] = 1;
    }
    return true;
}

static_assert(EachKeycodeHasOneRow(), "a physical key is listed twice or beyond the X keycodes");

constexpr KeycodeIndex kKeycodeIndex = BuildKeycodeIndex();

}  // namespace

std::optional<PhysicalKey> PhysicalKeyForX11Keycode(unsigned keycode, bool numLockOn) {
    if (keycode >= kX11KeycodeCount || kKeycodeIndex[keycode] == 0) return std::nullopt;
    const KeyRow& row = kKeyRows[kKeycodeIndex[keycode] - 1];
    return PhysicalKey{numLockOn ? row.virtualKey : row.virtualKeyNumLockOff, row.isModifier};
}

}  // namespace velkor
