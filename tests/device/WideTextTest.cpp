#include <gtest/gtest.h>

#include <string>

#include "file/WideText.h"

namespace velkor {
namespace {

TEST(WideTextTest, ConvertsCharactersToUtf8) {
    struct Case {
        std::wstring wide;
        std::string utf8;
    };
    const Case cases[] = {
        {L"", ""},
        {L"A1B2-0042", "A1B2-0042"},
        {std::wstring(1, wchar_t(0xE9)), "\xC3\xA9"},
        {std::wstring(1, wchar_t(0x20AC)), "\xE2\x82\xAC"},
        {std::wstring(126, L'Z'), std::string(126, 'Z')},
        {std::wstring{L'a', wchar_t(0), L'b'}, std::string("a\0b", 3)},  // the length given counts, not a NUL
        {std::wstring(1, wchar_t(0xDC00)), "\xEF\xBF\xBD"},              // a lone surrogate is no character
    };
    for (const Case& c : cases) EXPECT_EQ(WideToUtf8(c.wide), c.utf8);
}

TEST(WideTextTest, ConvertsCharactersBeyondTheBasicPlane) {
    // U+1F600, as the system's wide characters spell it.
    const std::wstring face = sizeof(wchar_t) == 2 ? std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}
                                                   : std::wstring(1, static_cast<wchar_t>(0x1F600));
    EXPECT_EQ(WideToUtf8(face), "\xF0\x9F\x98\x80");
    if constexpr (sizeof(wchar_t) == 4) {
        EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
    }
}

}  // namespace
}  // namespace velkor
