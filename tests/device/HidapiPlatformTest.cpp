#include <gtest/gtest.h>

#include "device/HidapiPlatform.h"

namespace velkor {
namespace {

// The machine running the tests may have no board, so only what holds
// without one: enumeration keeps to the IDs asked for, and a failed open
// says why without claiming a permission problem.
TEST(HidapiPlatformTest, ListsOnlyBoardsAndReportsAFailedOpen) {
    HidapiPlatform platform;
    for (const HidInterfaceInfo& info : platform.Enumerate(kBoardVendorId, kBoardProductId)) {
        EXPECT_EQ(info.vendorId, kBoardVendorId);
        EXPECT_EQ(info.productId, kBoardProductId);
    }
    EXPECT_EQ(platform.Open("/nonexistent/hidraw99"), nullptr);
    EXPECT_FALSE(platform.LastError().empty());
    EXPECT_FALSE(platform.LastOpenDenied());

    HidapiPlatform second;  // two at once share one hidapi
    EXPECT_EQ(second.Open("/nonexistent/hidraw99"), nullptr);
}

}  // namespace
}  // namespace velkor
