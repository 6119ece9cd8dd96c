#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "BoardLinkFixture.h"

namespace velkor::test {
namespace {

// Three boards discovered (board 2 in use); then something happens to board 0
// before the user picks list position 0.
class BoardSelectionTest : public BoardLinkFixture {
public:  // the case table's steps reach in
    void SetUp() override {
        BoardLinkFixture::SetUp();
        for (int n = 0; n < 3; ++n) boards[n] = PlugBoard(n);
        link.Discover();
    }

    // What is at board 0's path afterwards, if anything new.
    std::optional<DeviceId> Replug(std::uint16_t vendorId, std::uint16_t productId, const char* serial) {
        platform.Unplug(boards[0]);
        if (vendorId != kBoardVendorId || productId != kBoardProductId)
            return PlugOther(vendorId, productId, "/sim/board0");
        return platform.PlugBoard("/sim/board0", std::string(serial), PatternImage(99));
    }

    DeviceId boards[3] = {};
};

struct SelectionCase {
    const char* name;
    std::function<std::optional<SimulatedPlatform::DeviceId>(BoardSelectionTest&)> meanwhile;
    SelectOutcome outcome;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

const SelectionCase kSelectionCases[] = {
    {"NothingChanged", [](BoardSelectionTest&) { return std::nullopt; }, SelectOutcome::Selected},
    {"Unplugged",
     [](BoardSelectionTest& t) {
         t.platform.Unplug(t.boards[0]);
         return std::nullopt;
     },
     SelectOutcome::NotFound},
    {"UnpluggedAsItIsOpened",
     [](BoardSelectionTest& t) {
         t.platform.FailOpen(t.boards[0], SimulatedPlatform::OpenFailure::Gone);
         return std::nullopt;
     },
     SelectOutcome::NotFound},
    {"PathNowAKeyboard", [](BoardSelectionTest& t) { return t.Replug(0x046D, 0xC31C, ""); }, SelectOutcome::NotFound},
    {"PathNowAnotherProductOfTheVendor",
     [](BoardSelectionTest& t) { return t.Replug(kBoardVendorId, 0x000B, ""); }, SelectOutcome::NotFound},
    {"PathNowAnotherBoard",
     [](BoardSelectionTest& t) { return t.Replug(kBoardVendorId, kBoardProductId, "SN99"); },
     SelectOutcome::NotFound},
    {"SameBoardPluggedInAgain",
     [](BoardSelectionTest& t) { return t.Replug(kBoardVendorId, kBoardProductId, "SN0"); },
     SelectOutcome::Selected},
};

class BoardSelectionCaseTest : public BoardSelectionTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(BoardSelectionCaseTest, AdoptsTheBoardOnlyWhenItIsStillThatBoard) {
    const SelectionCase& c = GetParam();
    const std::optional<DeviceId> newcomer = c.meanwhile(*this);

    EXPECT_EQ(link.Select(0).outcome, c.outcome);

    ConfigImage image;
    ASSERT_TRUE(link.Fetch(image).Succeeded());
    if (c.outcome == SelectOutcome::Selected) {
        EXPECT_EQ(link.SelectedPosition(), 0u);
        EXPECT_EQ(link.SelectedSerialNumber(), "SN0");
        EXPECT_EQ(platform.OpenHandleCount(boards[2]), 0u);
        EXPECT_EQ(image.UsageID, platform.Memory(newcomer.value_or(boards[0])).UsageID);
    } else {
        // Still the board in use before, and still open.
        EXPECT_EQ(link.SelectedPosition(), 2u);
        EXPECT_EQ(link.SelectedSerialNumber(), "SN2");
        EXPECT_EQ(image.UsageID, PatternImage(2).UsageID);
        EXPECT_EQ(platform.OpenHandleCount(boards[2]), 1u);
        // Whatever took the path was at most asked who it is.
        if (newcomer) {
            EXPECT_EQ(platform.FeatureRequestCount(*newcomer), 0u);
            EXPECT_EQ(platform.OpenHandleCount(*newcomer), 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, BoardSelectionCaseTest, ::testing::ValuesIn(kSelectionCases),
                         [](const ::testing::TestParamInfo<SelectionCase>& p) { return p.param.name; });

TEST_F(BoardSelectionTest, ABoardThatWillNotOpenLeavesNoBoardInUse) {
    platform.FailOpen(boards[0], SimulatedPlatform::OpenFailure::Denied);

    const SelectResult selection = link.Select(0);
    EXPECT_EQ(selection.outcome, SelectOutcome::OpenFailed);
    EXPECT_EQ(selection.reason, "Permission denied");
    EXPECT_TRUE(selection.accessDenied);

    EXPECT_EQ(link.SelectedPosition(), 0u);
    EXPECT_FALSE(link.HasOpenBoard());
    EXPECT_EQ(platform.OpenHandleCount(boards[2]), 0u);
    EXPECT_EQ(link.SelectedSerialNumber(), "SN0");
    ConfigImage image = PatternImage(50);
    EXPECT_EQ(link.Fetch(image).RefusedReports(), (Reports{1, 3, 4, 5, 6}));
    EXPECT_EQ(image, PatternImage(50));
    EXPECT_FALSE(link.Send(image).Succeeded());
}

TEST_F(BoardSelectionTest, APositionPastTheListChangesNothing) {
    const SelectResult selection = link.Select(3);
    EXPECT_EQ(selection.outcome, SelectOutcome::NotFound);
    EXPECT_EQ(selection.reason, "the board is no longer attached");
    EXPECT_FALSE(selection.accessDenied);
    EXPECT_EQ(link.SelectedPosition(), 2u);
    EXPECT_TRUE(link.HasOpenBoard());
}

}  // namespace
}  // namespace velkor::test
