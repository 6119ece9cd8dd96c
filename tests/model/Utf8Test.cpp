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

}  // namespace
}  // namespace velkor
