#include "frame/gtk/X11VirtualKey.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/KeyTables.h"
#include "model/KeyTyping.h"

namespace velkor {
namespace {

// X hardware keycode of an evdev code.
constexpr unsigned Keycode(unsigned evdevCode) { return evdevCode + 8; }

enum class NumLock { kEither, kOn, kOff };

// One physical key in one NumLock state, followed through to what a slot stores and shows.
struct KeyCase {
    std::string key;
    unsigned keycode;
    NumLock numLock;
    std::uint8_t virtualKey;
    std::uint8_t usage;
    std::string name;
    bool isModifier;
};

std::vector<KeyCase> AllKeys() {
    std::vector<KeyCase> keys;
    const auto add = [&keys](std::string key, unsigned evdevCode, NumLock numLock, std::uint8_t virtualKey,
                             std::uint8_t usage, std::string name, bool isModifier = false) {
        keys.push_back({std::move(key), Keycode(evdevCode), numLock, virtualKey, usage, std::move(name), isModifier});
    };
    const auto any = NumLock::kEither;

    // Letters row by row as they lie on the keyboard; each letter's code, usage and name follow the alphabet.
    const std::pair<const char*, unsigned> letterRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
    for (const auto& [letters, firstEvdevCode] : letterRows) {
        for (unsigned i = 0; letters[i] != '\0'; ++i) {
            const char letter = letters[i];
            add(std::string(1, letter), firstEvdevCode + i, any, static_cast<std::uint8_t>(letter),
                static_cast<std::uint8_t>(0x04 + (letter - 'A')), std::string(1, letter));
        }
    }
    // Digits 1 to 9 then 0, as on the keyboard and in the usage page.
    const char digits[] = "1234567890";
    for (unsigned i = 0; i < 10; ++i) {
        add(std::string(1, digits[i]), 2 + i, any, static_cast<std::uint8_t>(digits[i]),
            static_cast<std::uint8_t>(0x1E + i), std::string(1, digits[i]));
    }
    // F1 to F10 are one run of evdev codes, F11 and F12 another.
    for (unsigned n = 1; n <= 12; ++n) {
        const std::string name = "F" + std::to_string(n);
        add(name, n <= 10 ? 58 + n : 76 + n, any, static_cast<std::uint8_t>(0x6F + n),
            static_cast<std::uint8_t>(0x39 + n), name);
    }

    add("Esc", 1, any, 0x1B, 0x29, "Esc");
    add("Backspace", 14, any, 0x08, 0x2A, "Bspc");
    add("Tab", 15, any, 0x09, 0x2B, "Tab");
    add("Enter", 28, any, 0x0D, 0x28, "Enter");
    add("keypad Enter", 96, any, 0x0D, 0x28, "Enter");
    add("Space", 57, any, 0x20, 0x2C, "Spc");
    add("Caps Lock", 58, any, 0x14, 0x39, "CapL");
    add("Num Lock", 69, any, 0x90, 0x53, "NumL");
    add("Scroll Lock", 70, any, 0x91, 0x47, "ScrL");
    add("Pause", 119, any, 0x13, 0x48, "Pause");

    add("Home", 102, any, 0x24, 0x4A, "Home");
    add("Up", 103, any, 0x26, 0x52, "Up");
    add("Page Up", 104, any, 0x21, 0x4B, "PgUp");
    add("Left", 105, any, 0x25, 0x50, "Left");
    add("Right", 106, any, 0x27, 0x4F, "Right");
    add("End", 107, any, 0x23, 0x4D, "End");
    add("Down", 108, any, 0x28, 0x51, "Down");
    add("Page Down", 109, any, 0x22, 0x4E, "PgDn");
    add("Insert", 110, any, 0x2D, 0x49, "Ins");
    add("Delete", 111, any, 0x2E, 0x4C, "Del");

    add("-_", 12, any, 0xBD, 0x2D, "-_key");
    add("=+", 13, any, 0xBB, 0x2E, "=+key");
    add("[{", 26, any, 0xDB, 0x2F, "[key");
    add("]}", 27, any, 0xDD, 0x30, "]key");
    add(";:", 39, any, 0xBA, 0x33, ";key");
    add("'@", 40, any, 0xC0, 0x34, "'@key");
    add("#~ (US \\|, the same key)", 43, any, 0xDE, 0x32, "#~key");
    add(",<", 51, any, 0xBC, 0x36, ",<key");
    add(".>", 52, any, 0xBE, 0x37, ".>key");
    add("/?", 53, any, 0xBF, 0x38, "/?key");

    add("keypad *", 55, any, 0x6A, 0x55, "Num*");
    add("keypad -", 74, any, 0x6D, 0x56, "Num-");
    add("keypad +", 78, any, 0x6B, 0x57, "Num+");
    add("keypad /", 98, any, 0x6F, 0x54, "Num/");

    // The keypad digits and point follow NumLock; with it off keypad 5 is Clear, which has no usage.
    struct KeypadKey {
        const char* key;
        unsigned evdevCode;
        std::uint8_t onCode, onUsage;
        const char* onName;
        std::uint8_t offCode, offUsage;
        const char* offName;
    };
    const KeypadKey keypad[] = {
        {"keypad 0", 82, 0x60, 0x62, "Num0", 0x2D, 0x49, "Ins"},
        {"keypad 1", 79, 0x61, 0x59, "Num1", 0x23, 0x4D, "End"},
        {"keypad 2", 80, 0x62, 0x5A, "Num2", 0x28, 0x51, "Down"},
        {"keypad 3", 81, 0x63, 0x5B, "Num3", 0x22, 0x4E, "PgDn"},
        {"keypad 4", 75, 0x64, 0x5C, "Num4", 0x25, 0x50, "Left"},
        {"keypad 5", 76, 0x65, 0x5D, "Num5", 0x0C, 0x00, ""},
        {"keypad 6", 77, 0x66, 0x5E, "Num6", 0x27, 0x4F, "Right"},
        {"keypad 7", 71, 0x67, 0x5F, "Num7", 0x24, 0x4A, "Home"},
        {"keypad 8", 72, 0x68, 0x60, "Num8", 0x26, 0x52, "Up"},
        {"keypad 9", 73, 0x69, 0x61, "Num9", 0x21, 0x4B, "PgUp"},
        {"keypad .", 83, 0x6E, 0x63, "Num.", 0x2E, 0x4C, "Del"},
    };
    for (const KeypadKey& k : keypad) {
        add(k.key, k.evdevCode, NumLock::kOn, k.onCode, k.onUsage, k.onName);
        add(k.key, k.evdevCode, NumLock::kOff, k.offCode, k.offUsage, k.offName);
    }

    // Keys that are captured but have no usage: the slot stores 0 and shows no name.
    add("Print Screen", 99, any, 0x2C, 0, "");
    add("left Windows", 125, any, 0x5B, 0, "");
    add("right Windows", 126, any, 0x5C, 0, "");
    add("Menu", 127, any, 0x5D, 0, "");
    add("\\| left of Z", 86, any, 0xDC, 0, "");
    add("`¬", 41, any, 0xDF, 0, "");

    // Modifiers: either side gives the generic code, as Windows reports it.
    add("left Shift", 42, any, 0x10, 0xE1, "Shift", true);
    add("right Shift", 54, any, 0x10, 0xE1, "Shift", true);
    add("left Ctrl", 29, any, 0x11, 0xE0, "Ctrl", true);
    add("right Ctrl", 97, any, 0x11, 0xE0, "Ctrl", true);
    add("left Alt", 56, any, 0x12, 0xE2, "Alt", true);
    add("AltGr", 100, any, 0x12, 0xE2, "Alt", true);
    return keys;
}

std::vector<bool> NumLockStates(NumLock numLock) {
    switch (numLock) {
        case NumLock::kOn: return {true};
        case NumLock::kOff: return {false};
        case NumLock::kEither: break;
    }
    return {true, false};
}

TEST(X11VirtualKey, EveryKeyGivesTheVirtualKeyUsageAndNameOfAUkKeyboard) {
    for (const KeyCase& c : AllKeys()) {
        for (const bool numLockOn : NumLockStates(c.numLock)) {
            SCOPED_TRACE(c.key + " (keycode " + std::to_string(c.keycode) + ", NumLock " +
                         (numLockOn ? "on)" : "off)"));
            const std::optional<PhysicalKey> key = PhysicalKeyForX11Keycode(c.keycode, numLockOn);
            ASSERT_TRUE(key.has_value());
            EXPECT_EQ(key->virtualKey, c.virtualKey);
            EXPECT_EQ(key->isModifier, c.isModifier);
            EXPECT_EQ(UsageForVirtualKey(key->virtualKey), c.usage);
            EXPECT_EQ(NameForVirtualKey(key->virtualKey), c.name);
        }
    }
}

// A keycode the table above does not list (a multimedia key, F13, a code beyond X's byte,
// one that would alias a letter in its low byte) must give nothing rather than some key.
TEST(X11VirtualKey, KeycodesNotListedGiveNothing) {
    std::set<unsigned> listed;
    for (const KeyCase& c : AllKeys()) listed.insert(c.keycode);

    std::vector<unsigned> keycodes;
    for (unsigned keycode = 0; keycode < 1024; ++keycode) keycodes.push_back(keycode);
    keycodes.push_back(0xFFFFFF00u + Keycode(30));  // low byte is KEY_A's
    keycodes.push_back(UINT_MAX);

    for (const unsigned keycode : keycodes) {
        for (const bool numLockOn : {true, false}) {
            SCOPED_TRACE("keycode " + std::to_string(keycode));
            EXPECT_EQ(PhysicalKeyForX11Keycode(keycode, numLockOn).has_value(), listed.count(keycode) == 1);
        }
    }
}

// Every key the key tables can name must be reachable from some physical key.
TEST(X11VirtualKey, EveryNamedVirtualKeyHasAPhysicalKey) {
    std::set<unsigned> produced;
    for (unsigned keycode = 0; keycode < 256; ++keycode) {
        for (const bool numLockOn : {true, false}) {
            if (const auto key = PhysicalKeyForX11Keycode(keycode, numLockOn)) produced.insert(key->virtualKey);
        }
    }
    for (unsigned virtualKey = 0; virtualKey < 256; ++virtualKey) {
        if (NameForVirtualKey(static_cast<std::uint8_t>(virtualKey)).empty()) continue;
        EXPECT_EQ(produced.count(virtualKey), 1u) << "virtual key 0x" << std::hex << virtualKey;
    }
}

// What a key types is asked at the position its usage names: pressing the
// key there captures that very usage, but for the usages only a board or a
// file brings (they share a key with another usage, or have none here).
TEST(X11VirtualKey, TheKeyAtAUsagesPositionCapturesThatUsage) {
    for (int usage = 1; usage < kUsageTableSize; ++usage) {
        const auto key = static_cast<std::uint8_t>(usage);
        const unsigned position = KeyPositionOfUsage(key);
        if (position == 0 || key == 0x31 || key == 0x35 || key == 0x58) continue;
        const auto pressed = PhysicalKeyForX11Keycode(Keycode(position), true);
        ASSERT_TRUE(pressed) << "usage " << usage;
        EXPECT_EQ(UsageForVirtualKey(pressed->virtualKey), key) << "usage " << usage << " at evdev code " << position;
    }
}

}  // namespace
}  // namespace velkor
