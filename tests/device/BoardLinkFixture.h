// A link over simulated interfaces that include devices which are not boards
// (one of the board's vendor with another product, and a keyboard), on a
// platform that lists every interface whatever IDs are asked for.  Whatever a
// test does, those devices must never be opened, let alone sent a feature report.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestImage.h"
#include "device/BoardLink.h"
#include "device/simulated/SimulatedPlatform.h"

namespace velkor::test {

// Report IDs, as a transfer's result names those refused.
using Reports = std::vector<std::uint8_t>;

class BoardLinkFixture : public ::testing::Test {
public:
    using DeviceId = SimulatedPlatform::DeviceId;

    void SetUp() override {
        platform.ListEveryInterface(true);
        PlugOther(kBoardVendorId, 0x000A, "/sim/other-product");
    }

    void TearDown() override {
        for (DeviceId other : others) EXPECT_TRUE(platform.Requests(other).empty()) << "device " << other << " was asked";
    }

    DeviceId PlugOther(std::uint16_t vendorId, std::uint16_t productId, const std::string& path) {
        SimulatedPlatform::DeviceSetup setup;
        setup.path = path;
        setup.vendorId = vendorId;
        setup.productId = productId;
        setup.serialNumber = "not-a-board";
        setup.memory = PatternImage(7);
        others.push_back(platform.Plug(setup));
        return others.back();
    }

    // Board n at "/sim/board<n>" with serial "SN<n>" and memory PatternImage(n).
    DeviceId PlugBoard(int n) {
        const std::string suffix = std::to_string(n);
        return platform.PlugBoard("/sim/board" + suffix, "SN" + suffix,
                                  PatternImage(static_cast<std::uint8_t>(n)));
    }

    SimulatedPlatform platform;
    BoardLink link{platform};
    std::vector<DeviceId> others;
};

}  // namespace velkor::test
