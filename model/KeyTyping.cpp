#include "model/KeyTyping.h"

#include <array>

#include "model/ConfigImage.h"
#include "model/KeyLabel.h"

namespace velkor {
namespace {

// One row per usage that has a key: its position (evdev code) and what a UK
// keyboard types there, plain and with Shift (nullptr: nothing printable).
// Two labels name another keyboard's key: "\key" (a US keyboard's) and
// "^key"; what they mean is what they say.
struct PositionRow {
    std::uint8_t usage;
    std::uint8_t position;
    const char* plain;
    const char* shifted;
};

constexpr PositionRow kPositionRows[] = {
    {0x04, 30, "a", "A"}, {0x05, 48, "b", "B"}, {0x06, 46, "c", "C"}, {0x07, 32, "d", "D"},
    {0x08, 18, "e", "E"}, {0x09, 33, "f", "F"}, {0x0A, 34, "g", "G"}, {0x0B, 35, "h", "H"},
    {0x0C, 23, "i", "I"}, {0x0D, 36, "j", "J"}, {0x0E, 37, "k", "K"}, {0x0F, 38, "l", "L"},
    {0x10, 50, "m", "M"}, {0x11, 49, "n", "N"}, {0x12, 24, "o", "O"}, {0x13, 25, "p", "P"},
    {0x14, 16, "q", "Q"}, {0x15, 19, "r", "R"}, {0x16, 31, "s", "S"}, {0x17, 20, "t", "T"},
    {0x18, 22, "u", "U"}, {0x19, 47, "v", "V"}, {0x1A, 17, "w", "W"}, {0x1B, 45, "x", "X"},
    {0x1C, 21, "y", "Y"}, {0x1D, 44, "z", "Z"},
    {0x1E, 2, "1", "!"}, {0x1F, 3, "2", "\""}, {0x20, 4, "3", "\u00A3"}, {0x21, 5, "4", "$"},
    {0x22, 6, "5", "%"}, {0x23, 7, "6", "^"}, {0x24, 8, "7", "&"}, {0x25, 9, "8", "*"},
    {0x26, 10, "9", "("}, {0x27, 11, "0", ")"},
    {0x28, 28, nullptr, nullptr}, {0x29, 1, nullptr, nullptr}, {0x2A, 14, nullptr, nullptr},
    {0x2B, 15, nullptr, nullptr}, {0x2C, 57, " ", " "},
    {0x2D, 12, "-", "_"}, {0x2E, 13, "=", "+"}, {0x2F, 26, "[", "{"}, {0x30, 27, "]", "}"},
    {0x31, 43, "\\", "|"}, {0x32, 43, "#", "~"}, {0x33, 39, ";", ":"}, {0x34, 40, "'", "@"},
    {0x35, 41, "^", nullptr}, {0x36, 51, ",", "<"}, {0x37, 52, ".", ">"}, {0x38, 53, "/", "?"},
    {0x39, 58, nullptr, nullptr},
    {0x3A, 59, nullptr, nullptr}, {0x3B, 60, nullptr, nullptr}, {0x3C, 61, nullptr, nullptr},
    {0x3D, 62, nullptr, nullptr}, {0x3E, 63, nullptr, nullptr}, {0x3F, 64, nullptr, nullptr},
    {0x40, 65, nullptr, nullptr}, {0x41, 66, nullptr, nullptr}, {0x42, 67, nullptr, nullptr},
    {0x43, 68, nullptr, nullptr}, {0x44, 87, nullptr, nullptr}, {0x45, 88, nullptr, nullptr},
    {0x47, 70, nullptr, nullptr}, {0x48, 119, nullptr, nullptr}, {0x49, 110, nullptr, nullptr},
    {0x4A, 102, nullptr, nullptr}, {0x4B, 104, nullptr, nullptr}, {0x4C, 111, nullptr, nullptr},
    {0x4D, 107, nullptr, nullptr}, {0x4E, 109, nullptr, nullptr}, {0x4F, 106, nullptr, nullptr},
    {0x50, 105, nullptr, nullptr}, {0x51, 108, nullptr, nullptr}, {0x52, 103, nullptr, nullptr},
    {0x53, 69, nullptr, nullptr},
    {0x54, 98, "/", nullptr}, {0x55, 55, "*", nullptr}, {0x56, 74, "-", nullptr}, {0x57, 78, "+", nullptr},
    {0x58, 96, nullptr, nullptr},
    {0x59, 79, "1", nullptr}, {0x5A, 80, "2", nullptr}, {0x5B, 81, "3", nullptr}, {0x5C, 75, "4", nullptr},
    {0x5D, 76, "5", nullptr}, {0x5E, 77, "6", nullptr}, {0x5F, 71, "7", nullptr}, {0x60, 72, "8", nullptr},
    {0x61, 73, "9", nullptr}, {0x62, 82, "0", nullptr}, {0x63, 83, ".", nullptr},
};

struct PositionTable {
    std::array<const PositionRow*, 256> rowOfUsage{};
};

constexpr PositionTable BuildPositionTable() {
    PositionTable table{};
    for (const PositionRow& row : kPositionRows) table.rowOfUsage[row.usage] = &row;
    return table;
}

constexpr PositionTable kPositions = BuildPositionTable();

class UkLabelLayout final : public KeyboardLayout {
public:
    TypedText Types(std::uint8_t usage, bool shifted) const override {
        const PositionRow* row = kPositions.rowOfUsage[usage];
        const char* text = row ? (shifted ? row->shifted : row->plain) : nullptr;
        if (!text) return {};
        return {TypedText::Kind::Character, text};
    }
    // The labels name keys by their first two levels only.
    TypedText TypesWithAltGr(std::uint8_t, bool) const override { return {}; }
    std::string Name() const override { return "UK"; }
};

}  // namespace

const KeyboardLayout& LabelLayout() {
    static const UkLabelLayout layout;
    return layout;
}

std::optional<std::string> TypedOtherThanLabel(const KeyboardLayout& layout, std::uint8_t usage, std::uint8_t modifierBits,
                                               std::string_view deadKey) {
    const bool shifted = (modifierBits & ModifierBit::Shift) != 0;
    const TypedText typed = layout.Types(usage, shifted);
    if (typed.kind == TypedText::Kind::Nothing || typed == LabelLayout().Types(usage, shifted)) return std::nullopt;
    const std::string character = typed.kind == TypedText::Kind::DeadKey ? std::string(deadKey) + " " + typed.text : typed.text;
    const auto ctrlAndAlt = static_cast<std::uint8_t>(modifierBits & (ModifierBit::Ctrl | ModifierBit::Alt));
    return ComposeLabel(ctrlAndAlt, character).substr(1);
}

unsigned KeyPositionOfUsage(std::uint8_t usage) {
    const PositionRow* row = kPositions.rowOfUsage[usage];
    return row ? row->position : 0;
}

}  // namespace velkor
