#include "file/WideText.h"

#include <cstdint>

namespace velkor {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(char32_t c, std::string& out) {
    if (c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A wchar_t as an unsigned code unit, whatever the signedness of wchar_t.
char32_t Unit(wchar_t w) {
    if constexpr (sizeof(wchar_t) == 2) return static_cast<char16_t>(w);
    else return static_cast<char32_t>(static_cast<std::uint32_t>(w));
}

}  // namespace

std::string WideToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = Unit(text[i]);
        // A UTF-16 pair; on UTF-32 systems a surrogate is never a character.
        if (sizeof(wchar_t) == 2 && IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(Unit(text[i + 1]))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (Unit(text[i + 1]) - 0xDC00);
            ++i;
        }
        AppendUtf8(c, out);
    }
    return out;
}

}  // namespace velkor
