#include "model/KeySearchWords.h"

#include <array>

#include "model/Translatable.h"

namespace velkor {
namespace {

struct WordsRow {
    std::uint8_t usage;
    const char* words;
};

// In the catalogue too: a translator gives the words a keyboard of that
// language prints and its users say ("entf", "bild auf", "pfeil links").
constexpr WordsRow kWordsRows[] = {
    {0x28, N_("return, enter, carriage return")},
    {0x29, N_("escape")},
    {0x2A, N_("backspace, back space, rubout")},
    {0x2B, N_("tab, tabulator")},
    {0x2C, N_("space, spacebar, space bar, blank")},
    {0x2D, N_("minus, hyphen, dash, underscore")},
    {0x2E, N_("equals, equal sign, plus")},
    {0x2F, N_("left bracket, open bracket, left brace, square bracket")},
    {0x30, N_("right bracket, close bracket, right brace, square bracket")},
    {0x31, N_("backslash, back slash, bar, pipe, vertical bar")},
    {0x32, N_("hash, number sign, pound sign, tilde")},
    {0x33, N_("semicolon, colon")},
    {0x34, N_("apostrophe, quote, single quote, at sign")},
    {0x35, N_("caret, circumflex, grave, backtick, accent")},
    {0x36, N_("comma, less than")},
    {0x37, N_("full stop, period, dot, point, greater than")},
    {0x38, N_("slash, forward slash, question mark")},
    {0x39, N_("caps lock, capslock")},
    {0x47, N_("scroll lock, scrolllock")},
    {0x48, N_("pause, break")},
    {0x49, N_("insert")},
    {0x4A, N_("home, pos1")},
    {0x4B, N_("page up, pageup, prior")},
    {0x4C, N_("delete, del, remove")},
    {0x4D, N_("end")},
    {0x4E, N_("page down, pagedown, next")},
    {0x4F, N_("right arrow, arrow right, cursor right")},
    {0x50, N_("left arrow, arrow left, cursor left")},
    {0x51, N_("down arrow, arrow down, cursor down")},
    {0x52, N_("up arrow, arrow up, cursor up")},
    {0x53, N_("num lock, numlock")},
    {0x54, N_("keypad divide, keypad slash, numpad divide")},
    {0x55, N_("keypad multiply, keypad asterisk, keypad star, numpad multiply")},
    {0x56, N_("keypad minus, keypad subtract, numpad minus")},
    {0x57, N_("keypad plus, keypad add, numpad plus")},
    {0x58, N_("keypad enter, keypad return, numpad enter")},
    {0x59, N_("keypad 1, numpad 1")},
    {0x5A, N_("keypad 2, numpad 2")},
    {0x5B, N_("keypad 3, numpad 3")},
    {0x5C, N_("keypad 4, numpad 4")},
    {0x5D, N_("keypad 5, numpad 5")},
    {0x5E, N_("keypad 6, numpad 6")},
    {0x5F, N_("keypad 7, numpad 7")},
    {0x60, N_("keypad 8, numpad 8")},
    {0x61, N_("keypad 9, numpad 9")},
    {0x62, N_("keypad 0, numpad 0")},
    {0x63, N_("keypad point, keypad decimal, keypad dot, numpad decimal")},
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
