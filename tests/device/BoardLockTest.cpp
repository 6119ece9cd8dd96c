#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardLinkFixture.h"
#include "ChildProcess.h"
#include "LockEnvironment.h"
#include "TestFolder.h"
#include "device/BoardLock.h"
#include "device/HidapiPlatform.h"
#include "device/simulated/DirectoryPlatform.h"
#include "file/ConfigFile.h"

namespace velkor::test {
namespace {
namespace fs = std::filesystem;
using Outcome = BoardLock::Outcome;
using std::chrono::milliseconds;

TEST(BoardLock, ASecondHolderWaitsAndIsTurnedAwayUntilTheFirstLetsGo) {
    TestFolder folder;
    const BoardLockTarget target{folder.Path("board.lock"), true};
    BoardLock first;
    ASSERT_EQ(first.Acquire(target), Outcome::Locked) << first.Error();

    BoardLock second;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(second.Acquire(target, milliseconds(200)), Outcome::Busy);
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(200)) << "it did not wait";
    EXPECT_FALSE(second.Held());

    first.Release();
    EXPECT_EQ(second.Acquire(target, milliseconds(0)), Outcome::Locked);
}

// A file that cannot be opened for the lock fails with the system's reason
// after the file's name, rather than passing for busy or for locked.
TEST(BoardLock, AFileThatWillNotOpenSaysWhy) {
    TestFolder folder;
    std::ofstream(folder.Path("file")) << "not a folder";
    fs::create_directory(folder.Path("folder"));
    const BoardLockTarget targets[] = {
        {folder.Path("missing/board.lock"), true},  // its folder is gone
        {folder.Path("hidraw9"), false},            // a node that is not there
        {folder.Path("file/board.lock"), true},     // under a regular file
        {folder.Path("folder"), true},              // a folder stands where the lock file would
    };
    for (const BoardLockTarget& target : targets) {
        BoardLock lock;
        EXPECT_EQ(lock.Acquire(target, milliseconds(0)), Outcome::Failed) << target.file;
        EXPECT_EQ(lock.Error().rfind(target.file + ": ", 0), 0u) << lock.Error();
        EXPECT_GT(lock.Error().size(), target.file.size() + 2) << lock.Error();
        EXPECT_FALSE(lock.Held());
    }
    EXPECT_FALSE(fs::exists(folder.Path("hidraw9"))) << "a board's own file is never made";
}

#ifndef _WIN32
// Anything but a plain file where the lock file belongs is refused at once:
// a named pipe would hold the open (and so every read and write of the
// board) until something wrote to it.
TEST(BoardLock, ANamedPipeWhereTheLockFileBelongsIsRefusedWithoutWaiting) {
    TestFolder folder;
    const BoardLockTarget target{folder.Path("board.lock"), true};
    ASSERT_EQ(::mkfifo(target.file.c_str(), 0644), 0);
    const std::optional<std::string> error = TextFromChild([&] {
        BoardLock lock;
        return std::string(lock.Acquire(target, milliseconds(0)) == Outcome::Failed ? "" : "not failed: ") + lock.Error();
    });
    ASSERT_TRUE(error) << "taking the lock hung";
    EXPECT_EQ(*error, target.file + ": the board's lock file is not a plain file");
}
#endif

// What another velkor, started afresh, would lock for the board at path.
struct PlatformRow {
    const char* name;
    // Makes the board in folder and gives its path.
    std::function<std::string(const TestFolder&)> plugBoard;
    std::function<std::unique_ptr<HidPlatform>(const TestFolder&)> makePlatform;
};

const PlatformRow kPlatforms[] = {
    {"SimulatorFolder",
     [](const TestFolder& folder) {
         std::ofstream(folder.Path("A1.xml")) << "";
         return folder.Path("A1.xml");
     },
     [](const TestFolder& folder) { return std::make_unique<DirectoryPlatform>(folder.Root().u8string()); }},
    // A plain file stands for the board's node: the lock only opens it.
    {"HidDeviceNode",
     [](const TestFolder& folder) {
         std::ofstream(folder.Path("hidraw0")) << "";
         return folder.Path("hidraw0");
     },
     [](const TestFolder&) { return std::make_unique<HidapiPlatform>(); }},
};

class BoardLockEnvironmentTest : public ::testing::TestWithParam<PlatformRow> {};

// Another velkor, run by cron, sudo or ssh with another environment, meets
// the same lock.
TEST_P(BoardLockEnvironmentTest, AHolderKeepsOutAVelkorOfEveryOtherEnvironment) {
    TestFolder folder;
    const std::string path = GetParam().plugBoard(folder);
    BoardLock holder;
    ASSERT_EQ(holder.Acquire(GetParam().makePlatform(folder)->LockTarget(path, "A1"), milliseconds(0)), Outcome::Locked)
        << holder.Error();
    for (const Environment& environment : kOtherEnvironments) {
        const ScopedEnvironment other(environment);
        BoardLock second;
        EXPECT_EQ(second.Acquire(GetParam().makePlatform(folder)->LockTarget(path, "A1"), milliseconds(0)),
                  Outcome::Busy)
            << environment.front().first << " " << second.Error();
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, BoardLockEnvironmentTest, ::testing::ValuesIn(kPlatforms),
                         [](const auto& row) { return std::string(row.param.name); });

// A simulated board's file is replaced by a new one at every send; the lock
// is not on it, so a velkor that opens the new file still meets the holder.
// Boards in one folder lock apart, and the lock files are no boards.
TEST(BoardLock, ASimulatedBoardStaysLockedWhileItsFileIsReplaced) {
    TestFolder folder;
    for (const char* name : {"A1.xml", "B2.xml"}) std::ofstream(folder.Path(name)) << "";
    DirectoryPlatform platform(folder.Root().u8string());
    BoardLock holder;
    ASSERT_EQ(holder.Acquire(platform.LockTarget(folder.Path("A1.xml"), "A1"), milliseconds(0)), Outcome::Locked);

    std::ofstream(folder.Path("new.tmp")) << "";
    fs::rename(folder.Path("new.tmp"), folder.Path("A1.xml"));
    BoardLock second;
    EXPECT_EQ(second.Acquire(platform.LockTarget(folder.Path("A1.xml"), "A1"), milliseconds(0)), Outcome::Busy);
    EXPECT_EQ(second.Acquire(platform.LockTarget(folder.Path("B2.xml"), "B2"), milliseconds(0)), Outcome::Locked);

    std::vector<std::string> listed;
    for (const HidInterfaceInfo& board : platform.Enumerate(0, 0)) listed.push_back(board.path);
    EXPECT_EQ(listed, (std::vector<std::string>{folder.Path("A1.xml"), folder.Path("B2.xml")}));
}

// A serial number as long as a file name may be ("SERIAL.xml" of 255 bytes)
// still gets a lock file that can be made, and two such serial numbers that
// differ only past where a name would have to be cut lock apart.
TEST(BoardLock, ABoardWithTheLongestSerialNumberAFileNameHoldsCanBeLocked) {
    TestFolder folder;
    const std::string prefix(250, 'S');
    const std::string serials[] = {prefix + "1", prefix + "2"};
    for (const std::string& serial : serials) std::ofstream(folder.Path(serial + ".xml")) << "";
    DirectoryPlatform platform(folder.Root().u8string());
    BoardLock holders[2];
    for (int i = 0; i < 2; ++i) {
        const BoardLockTarget target = platform.LockTarget(folder.Path(serials[i] + ".xml"), serials[i]);
        EXPECT_EQ(holders[i].Acquire(target, milliseconds(0)), Outcome::Locked) << serials[i] << ": " << holders[i].Error();
    }
    EXPECT_EQ(platform.Enumerate(0, 0).size(), 2u) << "a lock file was listed as a board";
}

// While another velkor holds the board, a transfer waits for it, then fails
// without a single report sent or fetched; once free, it goes through.
class BoardLinkLockTest : public BoardLinkFixture {
protected:
    BoardLink waitingLink{platform, milliseconds(100)};
};

TEST_F(BoardLinkLockTest, ATransferWaitsForTheBoardsLock) {
    const DeviceId board = PlugBoard(1);
    ASSERT_EQ(waitingLink.Discover().boardsListed, 1u);
    BoardLock other;
    ASSERT_EQ(other.Acquire(platform.LockTarget("/sim/board1", "SN1")), Outcome::Locked);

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
    EXPECT_EQ(other.Acquire(platform.LockTarget("/sim/board1", "SN1"), milliseconds(0)), Outcome::Locked);
}

// A board whose lock cannot be had is not touched, and the link says why.
TEST(BoardLinkLock, ABoardThatCannotBeLockedIsLeftAsItIs) {
    TestFolder folder;
    ASSERT_TRUE(SaveConfiguration(PatternImage(1), folder.Path("A1.xml")));
    fs::create_directory(folder.Path(".A1.lock"));
    DirectoryPlatform platform(folder.Root().u8string());
    BoardLink link(platform, milliseconds(0));
    ASSERT_EQ(link.Discover().boardsListed, 1u);

    const TransferResult sent = link.Send(PatternImage(2));
    EXPECT_EQ(sent.lockFailure.rfind("Can't lock the board: " + folder.Path(".A1.lock") + ": ", 0), 0u)
        << sent.lockFailure;
    ConfigImage holds;
    ASSERT_EQ(LoadConfiguration(folder.Path("A1.xml"), holds), LoadOutcome::Loaded);
    EXPECT_EQ(holds, PatternImage(1));
}

#ifndef _WIN32
// A folder of boards that this user may read but not write (another user's
// demo boards) has no lock file to take until its owner's velkor makes one.
// Reading goes ahead all the same and says it went without the lock; a
// write, which could not replace the board's file there anyway, does not.
TEST(BoardLinkLock, ABoardInAFolderThatCannotBeWrittenIsReadWithoutTheLockAndSaysSo) {
    TestFolder folder;
    ASSERT_TRUE(SaveConfiguration(PatternImage(1), folder.Path("A1.xml")));
    // A lock file that is there but will not open for us may be held by
    // another velkor: no going on without it then.
    std::ofstream(folder.Path("other.lock")) << "";
    fs::permissions(folder.Path("other.lock"), fs::perms::none);
    const std::optional<std::string> seen = TextFromChildAsNobody([&] {
        BoardLock unopened;
        if (unopened.Acquire({folder.Path("other.lock"), true}, milliseconds(0)) != Outcome::Failed)
            return std::string("an unreadable lock file passed for one that cannot be made");
        DirectoryPlatform platform(folder.Root().u8string());
        BoardLink link(platform, milliseconds(0));
        if (link.Discover().boardsListed != 1) return std::string("no board listed");
        ConfigImage image;
        const TransferResult fetched = link.Fetch(image);
        const ReadBackResult check = link.Verify(PatternImage(1));
        const TransferResult sent = link.Send(PatternImage(2));
        return "fetched " + std::to_string(fetched.Succeeded()) + " " + fetched.lockFailure + fetched.note +
               "\nverified " + std::to_string(check.Matches()) + " " + check.fetch.note + "\nsent " +
               std::to_string(sent.Succeeded()) + " " + sent.lockFailure + sent.note;
    });
    ASSERT_TRUE(seen) << "the child hung or died";
    if (*seen == "cannot become nobody") GTEST_SKIP() << "this process cannot run a child as user nobody";
    const std::string lockFile = folder.Path(".A1.lock");
    const std::string note = "Read without the board's lock: the folder cannot be written (" + lockFile +
                             ": Permission denied)";
    EXPECT_EQ(*seen, "fetched 1 " + note + "\nverified 1 " + note + "\nsent 0 Can't lock the board: " + lockFile +
                         ": Permission denied");
    ConfigImage holds;
    ASSERT_EQ(LoadConfiguration(folder.Path("A1.xml"), holds), LoadOutcome::Loaded);
    EXPECT_EQ(holds, PatternImage(1));
}
#endif

}  // namespace
}  // namespace velkor::test
