// Listing the boards afresh after a plug: what came, what went, and the
// board in use, which stays open and in use, or is named as lost.
#include <algorithm>

#include "BoardLinkFixture.h"

namespace velkor::test {
namespace {

using RequestKind = SimulatedPlatform::RequestKind;

std::vector<std::string> Serials(const std::vector<BoardEntry>& boards) {
    std::vector<std::string> serials;
    for (const BoardEntry& board : boards) serials.push_back(board.serialNumber);
    return serials;
}

std::size_t Opens(const SimulatedPlatform& platform, SimulatedPlatform::DeviceId device) {
    const auto& requests = platform.Requests(device);
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                  [](const auto& r) { return r.kind == RequestKind::Open; }));
}

class BoardRelistTest : public BoardLinkFixture {};

TEST_F(BoardRelistTest, NewBoardsAreListedInOrderAndTheOneInUseStaysOpen) {
    const DeviceId first = PlugBoard(1);
    link.Discover();
    const std::size_t opensBefore = Opens(platform, first);
    PlugBoard(2);
    PlugBoard(3);
    const RelistResult news = link.Relist();
    EXPECT_EQ(Serials(news.added), (std::vector<std::string>{"SN2", "SN3"}));
    EXPECT_TRUE(news.removed.empty());
    EXPECT_EQ(Serials(link.Boards()), (std::vector<std::string>{"SN1", "SN2", "SN3"}));
    EXPECT_EQ(link.SelectedPosition(), 0u);
    EXPECT_TRUE(link.HasOpenBoard());
    EXPECT_EQ(Opens(platform, first), opensBefore);  // neither reopened nor read
    ConfigImage image;
    EXPECT_TRUE(link.Fetch(image).Succeeded());
    EXPECT_EQ(image.UsageID, PatternImage(1).UsageID);
}

TEST_F(BoardRelistTest, TheBoardInUsePulledOutIsLostUntilAnotherIsSelected) {
    PlugBoard(1);
    const DeviceId second = PlugBoard(2);
    link.Discover();
    platform.Unplug(second);
    const RelistResult news = link.Relist();
    EXPECT_TRUE(news.inUseRemoved);
    EXPECT_EQ(Serials(news.removed), (std::vector<std::string>{"SN2"}));
    EXPECT_FALSE(link.SelectedPosition());
    EXPECT_FALSE(link.HasOpenBoard());
    ASSERT_TRUE(link.LostBoard());
    EXPECT_EQ(link.LostBoard()->serialNumber, "SN2");
    EXPECT_EQ(link.SelectedSerialNumber(), "SN2");  // still names a file

    // Nothing in use: a relist that finds nothing new changes nothing.
    EXPECT_FALSE(link.Relist().Changed());
    EXPECT_EQ(link.Select(0).outcome, SelectOutcome::Selected);
    EXPECT_FALSE(link.LostBoard());
}

TEST_F(BoardRelistTest, APathThatNowNamesAnotherSerialIsAnotherBoard) {
    const DeviceId first = PlugBoard(1);
    link.Discover();
    platform.Unplug(first);
    platform.PlugBoard("/sim/board1", "SN9", PatternImage(9));  // the node reused at once
    const RelistResult news = link.Relist();
    EXPECT_EQ(Serials(news.removed), (std::vector<std::string>{"SN1"}));
    EXPECT_EQ(Serials(news.added), (std::vector<std::string>{"SN9"}));
    EXPECT_TRUE(news.inUseRemoved);
}

// Both plugs reach one relisting (the window was busy with a question):
// nothing the new board says tells it from the old, only that it is another
// plug at that node.
TEST_F(BoardRelistTest, ABoardWithoutSerialNumberAtTheNodeOfOneJustPulledOutIsAnotherBoard) {
    const DeviceId first = platform.PlugBoard("/sim/board1", "", PatternImage(1));
    link.Discover();
    platform.Unplug(first);
    const DeviceId second = platform.PlugBoard("/sim/board1", "", PatternImage(2));
    const RelistResult news = link.Relist();
    EXPECT_EQ(Serials(news.removed), (std::vector<std::string>{""}));
    EXPECT_EQ(Serials(news.added), (std::vector<std::string>{""}));
    EXPECT_TRUE(news.inUseRemoved);
    EXPECT_FALSE(link.SelectedPosition());
    EXPECT_FALSE(link.HasOpenBoard());
    ASSERT_TRUE(link.LostBoard());
    ConfigImage image;
    EXPECT_FALSE(link.Send(image).Succeeded());
    EXPECT_EQ(platform.FeatureRequestCount(second), 0u);

    // Told once.
    EXPECT_FALSE(link.Relist().Changed());
}

TEST_F(BoardRelistTest, ABoardWithoutSerialNumberPickedAfterAnotherTookItsNodeIsNotOpened) {
    PlugBoard(1);
    const DeviceId first = platform.PlugBoard("/sim/board2", "", PatternImage(2));
    link.Discover();
    ASSERT_EQ(link.Select(0).outcome, SelectOutcome::Selected);
    platform.Unplug(first);
    const DeviceId second = platform.PlugBoard("/sim/board2", "", PatternImage(3));
    const SelectResult selection = link.Select(1);
    EXPECT_EQ(selection.outcome, SelectOutcome::NotFound);
    EXPECT_EQ(selection.reason, "another board now has that path");
    EXPECT_EQ(link.SelectedPosition(), 0u);
    EXPECT_EQ(Opens(platform, second), 0u);
}

// A board with a serial number plugged in again at its node is that board:
// picked, it is in use, and the next relisting keeps it as it is.
TEST_F(BoardRelistTest, ABoardWithSerialNumberPickedAfterItWasPluggedInAgainIsKept) {
    const DeviceId first = PlugBoard(1);
    PlugBoard(2);
    link.Discover();
    platform.Unplug(first);
    PlugBoard(1);
    ASSERT_EQ(link.Select(0).outcome, SelectOutcome::Selected);
    EXPECT_FALSE(link.Relist().Changed());
    ASSERT_TRUE(link.SelectedPosition());
    EXPECT_EQ(link.Boards()[*link.SelectedPosition()].serialNumber, "SN1");  // listed where it is now
    EXPECT_TRUE(link.HasOpenBoard());
}

TEST_F(BoardRelistTest, ABoardThatWillNotOpenIsCountedWithItsReasonAndNotListed) {
    PlugBoard(1);
    link.Discover();
    const DeviceId denied = PlugBoard(2);
    platform.FailOpen(denied, SimulatedPlatform::OpenFailure::Denied);
    const RelistResult news = link.Relist();
    EXPECT_TRUE(news.Changed());
    EXPECT_TRUE(news.added.empty());
    EXPECT_EQ(news.discovery.boardsUnopened, 1u);
    EXPECT_TRUE(news.discovery.accessDenied);
    EXPECT_EQ(news.discovery.openFailedPath, "/sim/board2");
    EXPECT_EQ(Serials(link.Boards()), (std::vector<std::string>{"SN1"}));
    EXPECT_EQ(link.SelectedPosition(), 0u);
}

}  // namespace
}  // namespace velkor::test
