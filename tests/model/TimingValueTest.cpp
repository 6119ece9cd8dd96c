#include <gtest/gtest.h>

#include "model/TimingValue.h"

namespace velkor {
namespace {

TEST(TimingValueTest, OnlyWholeNumbersInTheBoardsRangeAreTaken) {
    struct Case {
        const char* text;
        int value;  // -1: refused
    };
    const Case cases[] = {
        {"250", 250}, {"1", 1}, {"10", 10}, {" 7 ", 7}, {"007", 7},
        {"300", -1},  {"251", -1}, {"0", -1}, {"-5", -1}, {"+5", -1}, {"abc", -1}, {"12abc", -1},
        {"", -1},     {"   ", -1}, {"2.5", -1}, {"0250", -1}, {"4294967340", -1},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseTimingValue(c.text);
        if (c.value < 0) {
            EXPECT_FALSE(parsed) << "'" << c.text << "'";
        } else {
            EXPECT_EQ(parsed, std::optional<std::uint8_t>(static_cast<std::uint8_t>(c.value))) << "'" << c.text << "'";
        }
    }
}

}  // namespace
}  // namespace velkor
