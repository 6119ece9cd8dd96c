#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/TextToByte.h"

namespace velkor {
namespace {

struct ConversionCase {
    std::string text;
    int number;         // what the runtime's _wtoi gives
    std::uint8_t byte;  // its low 8 bits
};

const ConversionCase kConversions[] = {
    // Typing 250 one character at a time.
    {"2", 2, 2},
    {"25", 25, 25},
    {"250", 250, 250},
    // No digits at all.
    {"", 0, 0},
    {"abc", 0, 0},
    {"   ", 0, 0},
    {"-", 0, 0},
    {"+", 0, 0},
    // Digits up to the first other character.
    {"12abc", 12, 12},
    {"12x", 12, 12},
    {"5 6", 5, 5},
    {"1e3", 1, 1},
    {"0x1F", 0, 0},
    {"007", 7, 7},
    // Leading white space of every kind, then a sign.
    {" 7", 7, 7},
    {" 17", 17, 17},
    {"\t\n\v\f\r 9", 9, 9},
    {"+5", 5, 5},
    {"-0", 0, 0},
    {"- 5", 0, 0},
    {"+-5", 0, 0},
    {"--5", 0, 0},
    // Beyond a byte: the low 8 bits.
    {"256", 256, 0},
    {"300", 300, 44},
    {"-1", -1, 255},
    {"-256", -256, 0},
    {"65535", 65535, 255},
    // Beyond 32 bits: saturated as the Windows runtime does.
    {"2147483647", INT_MAX, 255},
    {"2147483648", INT_MAX, 255},
    {"-2147483648", INT_MIN, 0},
    {"-2147483649", INT_MIN, 0},
    {"4294967296", INT_MAX, 255},
    {"123456789012345678901234567890", INT_MAX, 255},
    {"-123456789012345678901234567890", INT_MIN, 0},
    {"99999999999999999999999999999999999999999x", INT_MAX, 255},
};

TEST(TextToByte, ConvertsLikeTheWindowsRuntime) {
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(ParseIntLikeWtoi(c.text), c.number);
        EXPECT_EQ(TextToByte(c.text), c.byte);
    }
}

TEST(TextToByte, StopsAtTheEndOfTheViewNotAtATerminator) {
    const std::string text = "123456";
    EXPECT_EQ(TextToByte(std::string_view(text).substr(0, 2)), 12);
    EXPECT_EQ(TextToByte(std::string_view("4\0" "5", 3)), 4);
}

}  // namespace
}  // namespace velkor
