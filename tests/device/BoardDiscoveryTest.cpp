#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardLinkFixture.h"

namespace velkor::test {
namespace {

class BoardDiscoveryTest : public BoardLinkFixture, public ::testing::WithParamInterface<int> {};

// Boards in between other devices: all listed in enumeration order, the last
// one selected and the only one left open.
TEST_P(BoardDiscoveryTest, ListsEveryBoardAndKeepsTheLastOpen) {
    const int boardCount = GetParam();
    std::vector<DeviceId> boards;
    for (int n = 0; n < boardCount; ++n) {
        boards.push_back(PlugBoard(n));
        if (n % 2 == 0) PlugOther(0x046D, 0xC31C, "/sim/keyboard" + std::to_string(n));
    }

    const DiscoveryResult result = link.Discover();

    EXPECT_EQ(result.boardsListed, static_cast<std::size_t>(boardCount));
    EXPECT_EQ(result.boardsUnopened, 0u);
    ASSERT_EQ(link.Boards().size(), static_cast<std::size_t>(boardCount));
    EXPECT_EQ(link.MemberHit(), boardCount);
    for (int n = 0; n < boardCount; ++n) {
        EXPECT_EQ(link.Boards()[n].serialNumber, "SN" + std::to_string(n));
        EXPECT_EQ(link.Boards()[n].path, "/sim/board" + std::to_string(n));
        EXPECT_EQ(platform.OpenHandleCount(boards[n]), n == boardCount - 1 ? 1u : 0u) << "board " << n;
    }
    if (boardCount == 0) {
        EXPECT_FALSE(link.SelectedPosition());
        EXPECT_FALSE(link.HasOpenBoard());
    } else {
        EXPECT_EQ(link.SelectedPosition(), static_cast<std::size_t>(boardCount - 1));
        EXPECT_TRUE(link.HasOpenBoard());
        EXPECT_EQ(link.SelectedSerialNumber(), "SN" + std::to_string(boardCount - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(BoardCounts, BoardDiscoveryTest, ::testing::Values(0, 1, 3, 20));

struct SerialCase {
    const char* name;
    std::optional<std::string> fromBoard;
    std::string listed;
    std::string shown;
};

TEST_F(BoardLinkFixture, ReadsSerialNumbersInFullOrShowsThatThereIsNone) {
    const std::string long126(126, 'Q');
    const SerialCase cases[] = {
        {"empty", std::string(), "", kNoSerialNumberText},
        {"15 characters", std::string("ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
        {"16 characters", std::string("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"126 characters", long126, long126, long126},
        {"unreadable", std::nullopt, "", kNoSerialNumberText},
    };
    for (const SerialCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceId board = platform.PlugBoard(std::string("/sim/") + c.name, c.fromBoard);
        link.Discover();
        ASSERT_EQ(link.Boards().size(), 1u);
        EXPECT_EQ(link.Boards()[0].serialNumber, c.listed);
        EXPECT_EQ(link.Boards()[0].DisplayName(), c.shown);
        EXPECT_EQ(link.SelectedSerialNumber(), c.listed);
        platform.Unplug(board);
    }
}

TEST_F(BoardLinkFixture, CountsBoardsThatWouldNotOpenAndWhy) {
    struct Case {
        const char* name;
        std::vector<SimulatedPlatform::OpenFailure> failures;  // one board each
        std::size_t listed;
        std::size_t unopened;
        bool accessDenied;
        const char* lastFailedPath;
        std::size_t gone = 0;  // pulled out as they were opened: neither listed nor unopened
        const char* lastGonePath = "";
    };
    using F = SimulatedPlatform::OpenFailure;
    const Case cases[] = {
        {"all open", {F::None, F::None}, 2, 0, false, ""},
        {"one denied", {F::None, F::Denied, F::None}, 2, 1, true, "/sim/board1"},
        {"one failing otherwise", {F::Other, F::None}, 1, 1, false, "/sim/board0"},
        {"denied and failing otherwise", {F::Denied, F::Other}, 0, 2, true, "/sim/board1"},
        {"one gone", {F::None, F::Gone}, 1, 0, false, "", 1, "/sim/board1"},
        {"gone and denied", {F::Gone, F::Denied, F::Gone, F::None}, 1, 1, true, "/sim/board1", 2, "/sim/board2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DeviceId> boards;
        for (F failure : c.failures) {
            boards.push_back(PlugBoard(static_cast<int>(boards.size())));
            platform.FailOpen(boards.back(), failure);
        }

        const DiscoveryResult result = link.Discover();

        EXPECT_EQ(result.boardsListed, c.listed);
        EXPECT_EQ(result.boardsUnopened, c.unopened);
        EXPECT_EQ(result.accessDenied, c.accessDenied);
        EXPECT_EQ(result.openError.empty(), c.unopened == 0);
        EXPECT_EQ(result.openFailedPath, c.lastFailedPath);
        EXPECT_EQ(result.boardsGone, c.gone);
        EXPECT_EQ(result.gonePath, c.lastGonePath);
        EXPECT_EQ(link.Boards().size(), c.listed);
        EXPECT_EQ(link.HasOpenBoard(), c.listed > 0);
        for (DeviceId board : boards) platform.Unplug(board);
    }
}

// Refresh: the list is rebuilt from scratch, and the board that was open
// before is closed whether or not it is found again.
TEST_F(BoardLinkFixture, DiscoveringAgainRebuildsTheList) {
    const DeviceId first = PlugBoard(1);
    const DeviceId second = PlugBoard(2);
    link.Discover();
    link.Discover();
    ASSERT_EQ(link.Boards().size(), 2u);
    EXPECT_EQ(platform.OpenHandleCount(first), 0u);
    EXPECT_EQ(platform.OpenHandleCount(second), 1u);

    platform.Unplug(first);
    platform.Unplug(second);
    const DiscoveryResult result = link.Discover();
    EXPECT_EQ(result.boardsListed, 0u);
    EXPECT_TRUE(link.Boards().empty());
    EXPECT_FALSE(link.SelectedPosition());
    EXPECT_FALSE(link.HasOpenBoard());
    EXPECT_EQ(platform.OpenHandleCount(second), 0u);
    // Still there to name a file after.
    EXPECT_EQ(link.SelectedSerialNumber(), "SN2");
}

}  // namespace
}  // namespace velkor::test
