#include "file/WideText.h"

#include <cstdint>

#include "model/Utf8.h"

namespace velkor {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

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
