#include <gtest/gtest.h>

#include <string>

#include "keymap/NamedLayout.h"
#include "model/ConfigImage.h"
#include "model/KeyTables.h"
#include "model/KeyTyping.h"

namespace velkor {
namespace {

constexpr std::uint8_t kCtrl = ModifierBit::Ctrl, kShift = ModifierBit::Shift, kAlt = ModifierBit::Alt;

// One key stroke in one layout, and what the window adds to its label
// ("" where it adds nothing).
struct TypedCase {
    const char* layout;
    std::uint8_t usage;
    std::uint8_t modifierBits;
    const char* typed;
};

constexpr TypedCase kCases[] = {
    // The labels' own layout: nothing to add, except where a label names another keyboard's key.
    {"gb", 0x1C, 0, ""},            // Y
    {"gb", 0x1F, kShift, ""},       // shft+2 types " as on the label's keyboard
    {"gb", 0x32, 0, ""},            // #~key
    {"gb", 0x63, 0, ""},            // Num.
    {"gb", 0x31, 0, "#"},           // \key: a US keyboard's name for the key by Enter
    {"gb", 0x35, 0, "`"},           // ^key
    // US: the same letters, other symbols.
    {"us", 0x1C, kCtrl, ""},
    {"us", 0x1F, kShift, "@"},
    {"us", 0x20, kShift, "#"},
    {"us", 0x32, 0, "\\"},
    {"us", 0x34, kShift, "\""},
    {"us", 0x31, 0, ""},
    // German: Y and Z change places, umlauts, a decimal comma, two dead keys.
    {"de", 0x1C, 0, "z"},
    {"de", 0x1D, 0, "y"},
    {"de", 0x1C, kShift, "Z"},
    {"de", 0x1C, kCtrl, "ctl+z"},
    {"de", 0x24, kAlt | kShift, "alt+/"},
    {"de", 0x2F, 0, "\u00FC"},       // [key: ü
    {"de", 0x33, kShift, "\u00D6"},  // shft+;key: Ö
    {"de", 0x2E, 0, "dead \u00B4"},  // =+key: the acute accent
    {"de", 0x35, 0, "dead ^"},       // ^key
    {"de", 0x63, 0, ","},            // Num.
    {"de", 0x5D, kShift, ""},        // shft+Num5 types nothing printable
    {"de", 0x3A, 0, ""},             // F1 types nothing printable
    {"de", 0x28, kCtrl, ""},         // Enter
    {"de", 0x2C, 0, ""},             // Spc is a space everywhere
    {"de", 0x04, kCtrl | kAlt, ""},  // A
    // French: AZERTY, digits on Shift, a dead circumflex.
    {"fr", 0x04, 0, "q"},
    {"fr", 0x14, kShift, "A"},
    {"fr", 0x1E, 0, "&"},
    {"fr", 0x1E, kShift, "1"},
    {"fr", 0x10, 0, ","},
    {"fr", 0x33, 0, "m"},
    {"fr", 0x2F, 0, "dead ^"},
    {"fr", 0x2B, 0, ""},  // Tab
    // A variant by xkeyboard-config's name.
    {"de(neo)", 0x04, 0, "u"},
};

TEST(TypedKeys, WhatEachStrokeTypesBesideItsLabel) {
    for (const TypedCase& c : kCases) {
        std::string problem;
        const auto layout = LoadNamedLayout(c.layout, &problem);
        ASSERT_TRUE(layout) << c.layout << ": " << problem;
        const std::optional<std::string> typed = TypedOtherThanLabel(*layout, c.usage, c.modifierBits);
        EXPECT_EQ(typed.value_or(""), c.typed)
            << c.layout << ", usage " << int{c.usage} << " (" << NameForUsage(c.usage) << "), bits " << int{c.modifierBits};
    }
}

// What AltGr gives a key, only where the layout gives it something there.
TEST(TypedKeys, AltGrGivesOnlyTheLayoutsOwnThirdLevel) {
    struct AltGrCase {
        const char* layout;
        std::uint8_t usage;
        bool shifted;
        TypedText typed;
    };
    const TypedText none{};
    const auto character = [](const char* text) { return TypedText{TypedText::Kind::Character, text}; };
    const AltGrCase cases[] = {
        {"de", 0x14, false, character("@")},       // Q
        {"de", 0x08, false, character("\u20AC")},  // E: the euro sign
        {"de", 0x24, false, character("{")},       // 7
        {"de", 0x2D, false, character("\\")},     // -_key: the backslash
        {"de", 0x04, false, character("\u00E6")},  // A: æ, on the third level of xkeyboard-config's German
        {"de", 0x3A, false, none},                 // F1: no third level
        {"de", 0x59, false, none},                 // Num1: the keypad's levels are NumLock's
        {"fr", 0x1F, false, character("~")},       // 2: the tilde
        {"us", 0x14, false, none},                 // a US layout has no AltGr
        {"us", 0x1E, true, none},
        {"gb", 0x20, false, character("\u00B3")},  // 3: xkeyboard-config gives the UK layout a third level too
    };
    for (const AltGrCase& c : cases) {
        std::string problem;
        const auto layout = LoadNamedLayout(c.layout, &problem);
        ASSERT_TRUE(layout) << c.layout << ": " << problem;
        EXPECT_EQ(layout->TypesWithAltGr(c.usage, c.shifted), c.typed)
            << c.layout << ", " << NameForUsage(c.usage) << (c.shifted ? " with Shift" : "");
    }
}

TEST(TypedKeys, LayoutsAreNamedAsTheSystemNamesThem) {
    const std::pair<const char*, const char*> names[] = {
        {"gb", "English (UK)"}, {"us", "English (US)"}, {"de", "German"}, {"fr", "French"}};
    for (const auto& [code, name] : names) {
        std::string problem;
        const auto layout = LoadNamedLayout(code, &problem);
        ASSERT_TRUE(layout) << code << ": " << problem;
        EXPECT_EQ(layout->Name(), name);
    }
}

// The labels' table says what a UK keyboard types: the system's own UK
// layout agrees on every named key but the two named for other keyboards.
TEST(TypedKeys, TheLabelsTableAgreesWithTheSystemsUkLayout) {
    std::string problem;
    const auto gb = LoadNamedLayout("gb", &problem);
    ASSERT_TRUE(gb) << problem;
    for (int usage = 1; usage < kUsageTableSize; ++usage) {
        const auto key = static_cast<std::uint8_t>(usage);
        if (NameForUsage(key).empty() || key == 0x31 || key == 0x35) continue;
        for (const bool shifted : {false, true}) {
            const TypedText label = LabelLayout().Types(key, shifted);
            // Where the label's table names nothing (the keypad with Shift), the system may give a navigation key.
            if (label.kind == TypedText::Kind::Nothing) continue;
            EXPECT_EQ(gb->Types(key, shifted).text, label.text) << NameForUsage(key) << (shifted ? " with Shift" : "");
        }
    }
}

TEST(TypedKeys, AnUnknownLayoutIsRefusedWithItsName) {
    for (const char* name : {"xx", "de(nosuch)", "", "de,fr", "de(neo", "../de", "de()"}) {
        std::string problem;
        EXPECT_FALSE(LoadNamedLayout(name, &problem)) << name;
        EXPECT_EQ(problem, std::string("No keyboard layout is called \"") + name + "\"");
    }
}

}  // namespace
}  // namespace velkor
