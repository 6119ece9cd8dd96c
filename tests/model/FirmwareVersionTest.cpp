#include <gtest/gtest.h>

#include "model/FirmwareVersion.h"

namespace velkor {
namespace {

struct VersionCase {
    std::uint8_t high;
    std::uint8_t low;
    const char* text;
};

// Each byte splits into decimal tens and units, each printed in hexadecimal.
constexpr VersionCase kVersions[] = {
    {15, 3, "1.5.0.3"},
    {0, 0, "0.0.0.0"},
    {123, 0, "c.3.0.0"},
    {0, 123, "0.0.c.3"},
    {255, 255, "19.5.19.5"},  // the longest text
    {100, 9, "a.0.0.9"},
    {99, 10, "9.9.1.0"},
};

TEST(FirmwareVersion, TensAndUnitsInHexadecimal) {
    for (const VersionCase& c : kVersions)
        EXPECT_EQ(FirmwareVersionText(c.high, c.low), c.text) << int{c.high} << ", " << int{c.low};
}

}  // namespace
}  // namespace velkor
