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
    const OpenResult opened = platform.Open("/nonexistent/hidraw99");
    EXPECT_EQ(opened.device, nullptr);
    EXPECT_FALSE(opened.reason.empty());
    EXPECT_FALSE(opened.denied);

    HidapiPlatform second;  // two at once share one hidapi
    EXPECT_EQ(second.Open("/nonexistent/hidraw99").device, nullptr);
}

}  // namespace
}  // namespace velkor
