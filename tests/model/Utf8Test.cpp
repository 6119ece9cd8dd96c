#include <gtest/gtest.h>

#include <string>

#include "model/Utf8.h"

namespace velkor {
namespace {

// Each length of UTF-8 at both of its ends, and what is no character.
TEST(Utf8Test, EncodesEveryLengthAndReplacesWhatIsNoCharacter) {
    const struct {
        char32_t c;
        std::string utf8;
    } cases[] = {
        {0x00, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xD800, "\xEF\xBF\xBD"},  // surrogates are UTF-16's, no characters
        {0xDFFF, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8(c.c), c.utf8) << std::hex << static_cast<unsigned long>(c.c);

    std::string text = "a";
    AppendUtf8(U'\u20AC', text);
    EXPECT_EQ(text, "a\xE2\x82\xAC");
}

// Every character encoded decodes back whole; malformed bytes decode to nothing.
TEST(Utf8Test, DecodesWhatItEncodesAndRefusesMalformedBytes) {
    for (const char32_t c : {0x00u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        const std::string utf8 = "x" + Utf8(c);
        char32_t decoded = 0;
        std::size_t length = 0;
        ASSERT_TRUE(DecodeUtf8(utf8, 1, decoded, length)) << std::hex << static_cast<unsigned long>(c);
        EXPECT_EQ(decoded, c);
        EXPECT_EQ(length, utf8.size() - 1);
    }
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xC3", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\xC3" "A"}) {
        char32_t decoded = 0;
        std::size_t length = 0;
        EXPECT_FALSE(DecodeUtf8(bad, 0, decoded, length)) << bad.size() << " bytes";
    }
}

}  // namespace
}  // namespace velkor
