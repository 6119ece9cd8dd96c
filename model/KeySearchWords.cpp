#include "model/KeySearchWords.h"

#include <array>

namespace velkor {
namespace {

struct WordsRow {
    std::uint8_t usage;
    const char* words;
};

constexpr WordsRow kWordsRows[] = {
    {0x28, "return, enter, carriage return"},
    {0x29, "escape"},
    {0x2A, "backspace, back space, rubout"},
    {0x2B, "tab, tabulator"},
    {0x2C, "space, spacebar, space bar, blank"},
    {0x2D, "minus, hyphen, dash, underscore"},
    {0x2E, "equals, equal sign, plus"},
    {0x2F, "left bracket, open bracket, left brace, square bracket"},
    {0x30, "right bracket, close bracket, right brace, square bracket"},
    {0x31, "backslash, back slash, bar, pipe, vertical bar"},
    {0x32, "hash, number sign, pound sign, tilde"},
    {0x33, "semicolon, colon"},
    {0x34, "apostrophe, quote, single quote, at sign"},
    {0x35, "caret, circumflex, grave, backtick, accent"},
    {0x36, "comma, less than"},
    {0x37, "full stop, period, dot, point, greater than"},
    {0x38, "slash, forward slash, question mark"},
    {0x39, "caps lock, capslock"},
    {0x47, "scroll lock, scrolllock"},
    {0x48, "pause, break"},
    {0x49, "insert"},
    {0x4A, "home, pos1"},
    {0x4B, "page up, pageup, prior"},
    {0x4C, "delete, del, remove"},
    {0x4D, "end"},
    {0x4E, "page down, pagedown, next"},
    {0x4F, "right arrow, arrow right, cursor right"},
    {0x50, "left arrow, arrow left, cursor left"},
    {0x51, "down arrow, arrow down, cursor down"},
    {0x52, "up arrow, arrow up, cursor up"},
    {0x53, "num lock, numlock"},
    {0x54, "keypad divide, keypad slash, numpad divide"},
    {0x55, "keypad multiply, keypad asterisk, keypad star, numpad multiply"},
    {0x56, "keypad minus, keypad subtract, numpad minus"},
    {0x57, "keypad plus, keypad add, numpad plus"},
    {0x58, "keypad enter, keypad return, numpad enter"},
    {0x59, "keypad 1, numpad 1"},
    {0x5A, "keypad 2, numpad 2"},
    {0x5B, "keypad 3, numpad 3"},
    {0x5C, "keypad 4, numpad 4"},
    {0x5D, "keypad 5, numpad 5"},
    {0x5E, "keypad 6, numpad 6"},
    {0x5F, "keypad 7, numpad 7"},
    {0x60, "keypad 8, numpad 8"},
    {0x61, "keypad 9, numpad 9"},
    {0x62, "keypad 0, numpad 0"},
    {0x63, "keypad point, keypad decimal, keypad dot, numpad decimal"},
};

constexpr std::array<const char*, 256> BuildWords() {
    std::array<const char*, 256> words{};
    for (auto& w : words) w = "";
    for (const WordsRow& row : kWordsRows) words[row.usage] = row.words;
    return words;
}

constexpr std::array<const char*, 256> kWords = BuildWords();

}  // namespace

std::string_view SearchWordsForUsage(std::uint8_t usage) { return kWords[usage]; }

}  // namespace velkor
