#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BoardLinkFixture.h"
#include "device/BoardLock.h"
#include "LockFolderVariable.h"
#include "RuntimeFolder.h"

namespace velkor::test {
namespace {
namespace fs = std::filesystem;
using Outcome = BoardLock::Outcome;
using std::chrono::milliseconds;

TEST(BoardLock, ASecondHolderWaitsAndIsTurnedAwayUntilTheFirstLetsGo) {
    RuntimeFolder runtime;
    BoardLock first;
    ASSERT_EQ(first.Acquire("VK0001", "/dev/hidraw3"), Outcome::Locked) << first.Error();

    BoardLock second;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(second.Acquire("VK0001", "/dev/hidraw3", milliseconds(200)), Outcome::Busy);
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(200)) << "it did not wait";
    EXPECT_FALSE(second.Held());

    first.Release();
    EXPECT_EQ(second.Acquire("VK0001", "/dev/hidraw3", milliseconds(0)), Outcome::Locked);
    EXPECT_EQ(BoardLockFolder(), runtime.LockFolder().u8string());
}

// Boards that differ in serial number or in path never wait for each other,
// also when their serial numbers are empty or differ only in characters a
// file name cannot hold.
TEST(BoardLock, BoardsLockApart) {
    RuntimeFolder runtime;
    const std::pair<std::string, std::string> boards[] = {
        {"VK0001", "/dev/hidraw3"}, {"VK0001", "/dev/hidraw4"}, {"VK0002", "/dev/hidraw3"},
        {"", "/dev/hidraw5"},       {"", "/dev/hidraw6"},       {"a/b", "/dev/hidraw7"},
        {"a?b", "/dev/hidraw8"},
    };
    std::vector<std::unique_ptr<BoardLock>> held;
    for (const auto& [serial, path] : boards) {
        held.push_back(std::make_unique<BoardLock>());
        EXPECT_EQ(held.back()->Acquire(serial, path, milliseconds(0)), Outcome::Locked) << serial << " " << path;
    }
}

// A serial number is no path: whatever it holds, the lock file lies directly
// in the lock folder.
TEST(BoardLock, LockFilesStayInTheirFolder) {
    RuntimeFolder runtime;
    const std::string serials[] = {"../../x", "/etc/passwd", "a\tb\nc", std::string(300, 'S'), "\xC3\xA9"};
    for (const std::string& serial : serials) {
        const std::string name = BoardLockFileName(serial, "/dev/hidraw0");
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_NE(name.front(), '.') << name;
        EXPECT_LE(name.size(), 80u) << name;
        BoardLock lock;
        EXPECT_EQ(lock.Acquire(serial, "/dev/hidraw0", milliseconds(0)), Outcome::Locked);
        EXPECT_TRUE(fs::exists(runtime.LockFolder() / name)) << name;
    }
}

TEST(BoardLock, WithoutARuntimeFolderTheLocksLiveInTheFallbackFolder) {
    RuntimeFolder runtime;
    UnsetVariable(kLockFolderVariable);
    EXPECT_EQ(BoardLockFolder(), FallbackLockFolder());
    SetVariable(kLockFolderVariable, "relative/folder");
    EXPECT_EQ(BoardLockFolder(), FallbackLockFolder());
}

// While another velkor holds the board, a transfer waits for it, then fails
// without a single report sent or fetched; once free, it goes through.
class BoardLinkLockTest : public BoardLinkFixture {
protected:
    RuntimeFolder runtime;
    BoardLink waitingLink{platform, milliseconds(100)};
};

TEST_F(BoardLinkLockTest, ATransferWaitsForTheBoardsLock) {
    const DeviceId board = PlugBoard(1);
    ASSERT_EQ(waitingLink.Discover().boardsListed, 1u);
    BoardLock other;
    ASSERT_EQ(other.Acquire("SN1", "/sim/board1"), Outcome::Locked);

    const TransferResult sent = waitingLink.Send(PatternImage(2));
    EXPECT_FALSE(sent.Succeeded());
    EXPECT_EQ(sent.lockFailure, kBoardBusyText);
    ConfigImage image = PatternImage(3);
    const TransferResult fetched = waitingLink.Fetch(image);
    EXPECT_EQ(fetched.lockFailure, kBoardBusyText);
    EXPECT_EQ(image, PatternImage(3));
    EXPECT_EQ(platform.FeatureRequestCount(board), 0u);
    EXPECT_EQ(platform.Memory(board), PatternImage(1));

    other.Release();
    EXPECT_TRUE(waitingLink.Send(PatternImage(2)).Succeeded());
    // The link let go of the lock after its transfer.
    EXPECT_EQ(other.Acquire("SN1", "/sim/board1", milliseconds(0)), Outcome::Locked);
}

}  // namespace
}  // namespace velkor::test
