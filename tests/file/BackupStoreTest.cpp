#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "TestImage.h"
#include "file/BackupStore.h"
#include "file/ConfigFile.h"

namespace velkor {
namespace {
namespace fs = std::filesystem;

constexpr std::time_t kSomeTime = 1797240605;  // 2026-12-14 09:30:05 UTC

class BackupStoreTest : public ::testing::Test {
protected:
    TestFolder folder;
    BackupStore store{folder.Path("backups")};
};

std::string NameOf(const std::string& path) { return fs::u8path(path).filename().u8string(); }

std::vector<std::string> PathsOf(const std::vector<Backup>& backups) {
    std::vector<std::string> paths;
    for (const Backup& backup : backups) paths.push_back(backup.path);
    return paths;
}

// Files named as earlier versions named backups, one a day from 2026-01-01 at 08:00.
void KeepOldStyleBackups(const fs::path& board, int days) {
    fs::create_directories(board);
    for (int day = 0; day < days; ++day) {
        const std::time_t at = 1767254400 + day * 86400;  // 2026-01-01T08:00:00Z
        char name[40];
        std::strftime(name, sizeof name, "%Y-%m-%dT%H-%M-%SZ.xml", std::gmtime(&at));
        ASSERT_TRUE(SaveConfiguration(PatternImage(static_cast<std::uint8_t>(day)), (board / name).string()));
    }
}

TEST_F(BackupStoreTest, KeepsALoadableFileNamedBySequenceAndUtcTimeInTheBoardsFolder) {
    const KeepResult kept = store.Keep("VK/01", PatternImage(7), kSomeTime);

    ASSERT_TRUE(kept.Kept()) << kept.error;
    EXPECT_EQ(fs::u8path(kept.path).parent_path(), fs::u8path(store.BoardFolder("VK/01")));
    EXPECT_EQ(NameOf(kept.path), "000001-2026-12-14T09-30-05Z.xml");
    ConfigImage loaded;
    EXPECT_EQ(LoadConfiguration(kept.path, loaded), LoadOutcome::Loaded);
    EXPECT_EQ(loaded, PatternImage(7));  // all 64 configuration bytes, not only the board's 48
    const auto backups = store.List("VK/01");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].time, "2026-12-14T09:30:05Z");
}

TEST_F(BackupStoreTest, TheSameImageAsTheNewestBackupIsKeptOnce) {
    const std::string first = store.Keep("A1", PatternImage(1), kSomeTime).path;
    const std::string second = store.Keep("A1", PatternImage(2), kSomeTime).path;
    const std::string again = store.Keep("A1", PatternImage(2), kSomeTime + 60).path;

    EXPECT_EQ(again, second);  // nothing new: the newest backup holds it already
    EXPECT_EQ(PathsOf(store.List("A1")), (std::vector<std::string>{second, first}));
}

// Backups are ordered, and named, by the order they were kept in: a clock
// that stands still or goes back neither reorders them nor repeats a name.
TEST_F(BackupStoreTest, OrderAndNamesFollowTheKeepingWhateverTheClockSays) {
    struct Case {
        const char* clock;
        std::vector<std::time_t> times;
    };
    const Case cases[] = {
        {"forward", {kSomeTime, kSomeTime + 1, kSomeTime + 3600}},
        {"standing still", {kSomeTime, kSomeTime, kSomeTime}},
        {"set back", {kSomeTime, kSomeTime - 3600, kSomeTime - 86400}},
        {"back and forth", {kSomeTime, kSomeTime - 1, kSomeTime}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        const std::string serial = c.clock;
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            const KeepResult result = store.Keep(serial, PatternImage(static_cast<std::uint8_t>(i)), c.times[i]);
            ASSERT_TRUE(result.Kept()) << result.error;
            kept.insert(kept.begin(), result.path);
        }
        EXPECT_EQ(PathsOf(store.List(serial)), kept);  // newest first
        EXPECT_EQ(NameOf(kept.front()).substr(0, 7), "000003-");
    }
}

// Backups named as earlier versions named them are still found, and count as
// older than every new one, whatever the clock said when they were made.
TEST_F(BackupStoreTest, OldNamesAreListedAsOlderThanNewOnesAndPrunedOldestFirst) {
    const fs::path board = fs::u8path(store.BoardFolder("A1"));
    KeepOldStyleBackups(board, 55);  // 2026-01-01 to 2026-02-24
    WriteWholeFile((board / "my-own.xml").string(), "mine");
    WriteWholeFile((board / "2026-01-01T08-00-00Z.txt").string(), "mine");
    WriteWholeFile((board / "2026-01-01T08-00-00Z-1.xml").string(), "mine: no backup is named so");

    // The clock says 2025, before every old name.
    const KeepResult kept = store.Keep("A1", PatternImage(99), kSomeTime - 2 * 365 * 86400);
    ASSERT_TRUE(kept.Kept()) << kept.error;
    EXPECT_EQ(store.List("A1").size(), 56u);  // keeping prunes nothing
    store.Prune("A1", {});

    const auto backups = store.List("A1");
    ASSERT_EQ(backups.size(), BackupStore::kKeptPerBoard);
    EXPECT_EQ(backups.front().path, kept.path);
    EXPECT_EQ(backups[1].time, "2026-02-24T08:00:00Z");
    EXPECT_EQ(backups.back().time, "2026-01-07T08:00:00Z");  // days 1 to 6 pruned
    EXPECT_TRUE(fs::exists(board / "my-own.xml"));
    EXPECT_TRUE(fs::exists(board / "2026-01-01T08-00-00Z.txt"));
    EXPECT_TRUE(fs::exists(board / "2026-01-01T08-00-00Z-1.xml"));
    EXPECT_FALSE(fs::exists(board / "2026-01-06T08-00-00Z.xml"));
}

// Earlier versions kept "a:b"'s backups in a folder with a 32-bit hash, and
// the first version in "a_b", which is the folder of serial number "a_b" now
// too.  Each board lists what may be its own, and prunes none of what may
// be another's.
TEST_F(BackupStoreTest, EarlierVersionsFoldersAreListedAndNeverPrunedAsAnotherBoards) {
    const fs::path root = fs::u8path(store.Folder());
    const fs::path hashed = root / "a_b-08bd8540";
    fs::create_directories(hashed);
    ASSERT_TRUE(SaveConfiguration(PatternImage(1), (hashed / "000001-2026-12-14T09-30-05Z.xml").u8string()));
    KeepOldStyleBackups(root / "a_b", 3);
    for (int i = 0; i < 52; ++i)
        ASSERT_TRUE(store.Keep("a_b", PatternImage(static_cast<std::uint8_t>(10 + i)), kSomeTime + i).Kept());
    ASSERT_EQ(store.BoardFolder("a_b"), (root / "a_b").u8string());

    store.Prune("a_b", {});
    store.Prune("a:b", {});
    // "a_b" keeps its newest 50, and the first version's three, which may be "a:b"'s.
    EXPECT_EQ(store.List("a_b").size(), BackupStore::kKeptPerBoard + 3);
    const std::vector<Backup> earlier = store.List("a:b");
    ASSERT_EQ(earlier.size(), 4u);  // the hashed folder's, then the first version's
    EXPECT_EQ(earlier[0].path, (hashed / "000001-2026-12-14T09-30-05Z.xml").u8string());
    EXPECT_EQ(earlier[1].path, (root / "a_b" / "2026-01-03T08-00-00Z.xml").u8string());
    EXPECT_EQ(earlier[3].path, (root / "a_b" / "2026-01-01T08-00-00Z.xml").u8string());

    // Its own backups come first, and a write of it prunes none of the earlier ones.
    const KeepResult kept = store.Keep("a:b", PatternImage(99), kSomeTime);
    ASSERT_TRUE(kept.Kept()) << kept.error;
    EXPECT_EQ(kept.path.rfind(store.BoardFolder("a:b"), 0), 0u);
    store.Prune("a:b", {});
    EXPECT_EQ(PathsOf(store.List("a:b")).front(), kept.path);
    EXPECT_EQ(store.List("a:b").size(), 5u);
}

// Fifty backups kept and the clock set back: the next one is still the
// newest, and never takes a name once given to another.
TEST_F(BackupStoreTest, AClockSetBackNeitherPrunesTheNewBackupNorReusesAName) {
    std::vector<std::string> given;
    for (std::size_t i = 0; i < BackupStore::kKeptPerBoard; ++i) {
        given.push_back(store.Keep("A1", PatternImage(static_cast<std::uint8_t>(i)), kSomeTime + 10 * i).path);
        store.Prune("A1", {given.back()});
    }

    const std::string newest = store.Keep("A1", PatternImage(200), kSomeTime).path;
    store.Prune("A1", {newest});

    EXPECT_EQ(std::count(given.begin(), given.end(), newest), 0);
    const auto backups = store.List("A1");
    ASSERT_EQ(backups.size(), BackupStore::kKeptPerBoard);
    EXPECT_EQ(backups.front().path, newest);
    EXPECT_EQ(backups.back().path, given[1]);  // the oldest went
}

// A backup's number takes more digits as it grows; every number the store
// gives is read back, so that a backup past a change of width is listed,
// counts as the newest and is pruned like any other.
TEST_F(BackupStoreTest, BackupsPastEveryWidthOfTheNumberAreListedAndPruned) {
    struct Case {
        const char* newest;  // the number of the newest backup already there
        const char* next;
    };
    const Case cases[] = {
        {"999999", "1000000"},
        {"999999999999999999", "1000000000000000000"},
        {"9999999999999999999", "10000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newest);
        const std::string serial = c.newest;
        const fs::path board = fs::u8path(store.BoardFolder(serial));
        // Fifty older backups, all but the newest with small numbers.
        fs::create_directories(board);
        std::vector<std::string> seeded;
        for (std::size_t i = 1; i < BackupStore::kKeptPerBoard; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "%06zu-2026-12-14T09-30-05Z.xml", i);
            seeded.push_back((board / name).u8string());
        }
        seeded.push_back((board / (std::string(c.newest) + "-2026-12-14T09-30-05Z.xml")).u8string());
        for (std::size_t i = 0; i < seeded.size(); ++i)
            ASSERT_TRUE(SaveConfiguration(PatternImage(static_cast<std::uint8_t>(i)), seeded[i]));

        const KeepResult kept = store.Keep(serial, PatternImage(200), kSomeTime + 1);
        ASSERT_TRUE(kept.Kept()) << kept.error;
        EXPECT_EQ(NameOf(kept.path), std::string(c.next) + "-2026-12-14T09-30-06Z.xml");
        const auto listed = store.List(serial);
        ASSERT_EQ(listed.size(), BackupStore::kKeptPerBoard + 1);
        EXPECT_EQ(listed[0].path, kept.path);
        EXPECT_EQ(listed[1].path, seeded.back());

        store.Prune(serial, {});
        EXPECT_EQ(PathsOf(store.List(serial)).front(), kept.path);
        EXPECT_EQ(store.List(serial).size(), BackupStore::kKeptPerBoard);
        EXPECT_FALSE(fs::exists(fs::u8path(seeded.front())));  // the oldest went, not the newest
        // Among every board's backups too (the cases' backups share one time,
        // so which of them comes first is not this test's business).
        const std::vector<std::string> all = PathsOf(store.ListAll());
        EXPECT_NE(std::find(all.begin(), all.end(), kept.path), all.end());
    }
}

// The last number there is: the next backup is refused with the reason,
// rather than numbered 0, which would count as the oldest of all and be the
// first pruned, or take the place of another.  A number past it is no name
// the store gives, so that file is the user's own.
TEST_F(BackupStoreTest, NoBackupIsMadePastTheLastNumber) {
    const fs::path board = fs::u8path(store.BoardFolder("A1"));
    fs::create_directories(board);
    const std::string beyond = (board / "18446744073709551616-2026-12-14T09-30-05Z.xml").u8string();
    ASSERT_TRUE(SaveConfiguration(PatternImage(1), beyond));
    ASSERT_TRUE(SaveConfiguration(PatternImage(2), (board / "18446744073709551614-2026-12-14T09-30-05Z.xml").u8string()));

    const KeepResult last = store.Keep("A1", PatternImage(3), kSomeTime);
    ASSERT_TRUE(last.Kept()) << last.error;
    EXPECT_EQ(NameOf(last.path), "18446744073709551615-2026-12-14T09-30-05Z.xml");
    const std::set<std::string> before = FolderEntries(board);

    const KeepResult refused = store.Keep("A1", PatternImage(4), kSomeTime + 1);
    EXPECT_FALSE(refused.Kept());
    EXPECT_NE(refused.error.find("18446744073709551615"), std::string::npos) << refused.error;
    EXPECT_EQ(FolderEntries(board), before);  // nothing written, nothing replaced
    EXPECT_EQ(store.Keep("A1", PatternImage(3), kSomeTime + 2).path, last.path);  // the newest still serves
    EXPECT_EQ(PathsOf(store.List("A1")).front(), last.path);
    EXPECT_EQ(store.List("A1").size(), 2u);  // the number past the last is not a backup
    store.Prune("A1", {});
    EXPECT_TRUE(fs::exists(fs::u8path(beyond)));
}

// Pruning leaves the files it is told to keep, however they are spelled,
// and takes none in their place.
TEST_F(BackupStoreTest, PruningSparesTheFilesItIsToldToKeep) {
    struct Case {
        const char* what;
        std::vector<std::size_t> kept;  // positions among the backups, oldest first
        std::vector<std::size_t> removed;
    };
    const Case cases[] = {
        {"nothing to spare", {}, {0, 1}},
        {"the oldest", {0}, {1}},
        {"both oldest", {0, 1}, {}},
        {"a newer one", {40}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string serial = c.what;
        std::vector<std::string> oldestFirst;
        for (std::size_t i = 0; i < BackupStore::kKeptPerBoard + 2; ++i)
            oldestFirst.push_back(store.Keep(serial, PatternImage(static_cast<std::uint8_t>(i)), kSomeTime + i).path);
        std::vector<std::string> spared;
        for (std::size_t i : c.kept) {
            const fs::path path = fs::u8path(oldestFirst[i]);
            spared.push_back((path.parent_path() / "." / path.filename()).u8string());  // another spelling
        }

        store.Prune(serial, spared);

        for (std::size_t i = 0; i < oldestFirst.size(); ++i) {
            const bool removed = std::count(c.removed.begin(), c.removed.end(), i) > 0;
            EXPECT_EQ(fs::exists(fs::u8path(oldestFirst[i])), !removed) << "backup " << i;
        }
    }
}

// Boards whose serial numbers once shared a folder keep and list only their own.
TEST_F(BackupStoreTest, EachSerialNumberKeepsAndListsOnlyItsOwnBackups) {
    std::string euros;
    for (int i = 0; i < 86; ++i) euros += "\xe2\x82\xac";
    const std::vector<std::string> serials = {"a:b", "a_b", "/", ".", "_", "", "(no serial number)", "\xff", "\xfe", euros};
    for (std::size_t i = 0; i < serials.size(); ++i) {
        const KeepResult kept = store.Keep(serials[i], PatternImage(static_cast<std::uint8_t>(i)), kSomeTime);
        ASSERT_TRUE(kept.Kept()) << kept.error;
    }
    for (std::size_t i = 0; i < serials.size(); ++i) {
        const auto backups = store.List(serials[i]);
        ASSERT_EQ(backups.size(), 1u) << "serial " << i;
        ConfigImage loaded;
        ASSERT_EQ(LoadConfiguration(backups[0].path, loaded), LoadOutcome::Loaded);
        EXPECT_EQ(loaded, PatternImage(static_cast<std::uint8_t>(i))) << "serial " << i;
    }
    EXPECT_EQ(store.ListAll().size(), serials.size());
}

// A temporary file left by a velkor that was killed goes the next time the
// board's folder is used, once it is over a minute old, and so does an empty
// file under a backup's name (the name claimed for a backup never put
// there), which is never listed; a save in progress and the user's files stay.
TEST_F(BackupStoreTest, TemporariesOverAMinuteOldAreRemovedWhenTheFolderIsUsed) {
    struct Case {
        const char* name;
        int ageSeconds;
        bool removed;
        const char* contents = "partial";
    };
    const Case cases[] = {
        {".velkor-leftover01", 120, true},
        {".velkor-leftover02", 3600 * 24, true},
        {".velkor-inprogress", 10, false},
        {"velkor-mine", 120, false},
        {".velkorish", 120, false},
        {"000007-2026-12-14T09-30-05Z.xml", 120, true, ""},
        {"000008-2026-12-14T09-30-05Z.xml", 10, false, ""},
        {"mine-2026-12-14T09-30-05Z.xml", 120, false, ""},
    };
    const fs::path board = fs::u8path(store.BoardFolder("A1"));
    fs::create_directories(board);
    for (const Case& c : cases) {
        WriteWholeFile((board / c.name).string(), c.contents);
        fs::last_write_time(board / c.name, fs::file_time_type::clock::now() - std::chrono::seconds(c.ageSeconds));
    }

    const KeepResult kept = store.Keep("A1", PatternImage(1), std::time(nullptr));
    ASSERT_TRUE(kept.Kept()) << kept.error;

    for (const Case& c : cases) EXPECT_EQ(fs::exists(board / c.name), !c.removed) << c.name;
    EXPECT_EQ(PathsOf(store.List("A1")), std::vector<std::string>{kept.path});
}

// What keeps a backup from being made is said with the system's reason.
TEST_F(BackupStoreTest, ABackupThatCannotBeMadeSaysWhy) {
    WriteWholeFile(folder.Path("file"), "a file where a folder should be");
    const BackupStore blocked(folder.Path("file/backups"));
    const KeepResult notCreated = blocked.Keep("A1", PatternImage(1), kSomeTime);
    EXPECT_FALSE(notCreated.Kept());
    EXPECT_NE(notCreated.error.find("file/backups"), std::string::npos) << notCreated.error;
    EXPECT_EQ(notCreated.error.back(), ')') << notCreated.error;  // "(Not a directory)", in the system's words
    EXPECT_TRUE(blocked.ListAll().empty());

    // The board's folder is there, but the name the backup takes leads under
    // a regular file (a full disk is not to be had here).
    const fs::path board = fs::u8path(store.BoardFolder("A1"));
    fs::create_directories(board);
    std::error_code linkError;
    fs::create_symlink(fs::u8path(folder.Path("file/backup.xml")), board / "000001-2026-12-14T09-30-05Z.xml", linkError);
    if (linkError) GTEST_SKIP() << "no symbolic links here: " << linkError.message();
    const KeepResult notWritten = store.Keep("A1", PatternImage(1), kSomeTime);
    EXPECT_FALSE(notWritten.Kept());
    EXPECT_NE(notWritten.error.find("can't write "), std::string::npos) << notWritten.error;
    EXPECT_NE(notWritten.error.find(" ("), std::string::npos) << notWritten.error;  // "(Not a directory)"
    EXPECT_EQ(notWritten.error.back(), ')') << notWritten.error;
}

#ifndef _WIN32
// A file system that lacks some of the calls that put a new backup in place
// without replacing a file: what each call fails with (0: the system's own
// call), and whether another velkor takes the backup's name just before.
struct Lacking {
    const char* what;
    int renameError;
    int linkError;
    bool anotherFirst;
};
const Lacking* lacking = nullptr;
bool planted = false;

int LackingRename(const char* from, const char* to) {
    if (lacking->anotherFirst && !planted) {
        planted = true;
        EXPECT_TRUE(SaveConfiguration(PatternImage(42), to));
    }
    if (lacking->renameError != 0) {
        errno = lacking->renameError;
        return -1;
    }
    return NoReplaceCalls::System().renameNoReplace(from, to);
}

int LackingLink(const char* from, const char* to) {
    if (lacking->linkError != 0) {
        errno = lacking->linkError;
        return -1;
    }
    return NoReplaceCalls::System().link(from, to);
}

// FAT has no hard links (link fails with EPERM), other file systems have no
// rename that refuses to replace (EINVAL for the flag, or no such call at
// all): a backup is still kept, complete under its name, and never in the
// place of another velkor's that took the name first.
TEST_F(BackupStoreTest, FileSystemsWithoutHardLinksOrANoReplaceRenameStillKeepBackups) {
    const Lacking cases[] = {
        {"no hard links", 0, EPERM, false},
        {"no hard links, another velkor first", 0, EPERM, true},
        {"no refusing rename", EINVAL, 0, false},
        {"no refusing rename, another velkor first", EINVAL, 0, true},
        {"neither", ENOSYS, EOPNOTSUPP, false},
        {"neither, another velkor first", EINVAL, EPERM, true},
        {"neither, links across devices", EINVAL, EXDEV, true},
    };
    const BackupStore lackingStore(folder.Path("backups"), {LackingRename, LackingLink});
    for (const Lacking& c : cases) {
        SCOPED_TRACE(c.what);
        lacking = &c;
        planted = false;
        const std::string serial = c.what;
        const fs::path board = fs::u8path(lackingStore.BoardFolder(serial));

        const KeepResult first = lackingStore.Keep(serial, PatternImage(1), kSomeTime);
        const KeepResult second = lackingStore.Keep(serial, PatternImage(2), kSomeTime + 1);

        ASSERT_TRUE(first.Kept()) << first.error;
        ASSERT_TRUE(second.Kept()) << second.error;
        const int offset = c.anotherFirst ? 1 : 0;
        EXPECT_EQ(NameOf(first.path), (offset ? "000002" : "000001") + std::string("-2026-12-14T09-30-05Z.xml"));
        EXPECT_EQ(NameOf(second.path), (offset ? "000003" : "000002") + std::string("-2026-12-14T09-30-06Z.xml"));
        std::vector<std::pair<std::string, int>> expected = {{second.path, 2}, {first.path, 1}};
        if (c.anotherFirst) expected.push_back({(board / "000001-2026-12-14T09-30-05Z.xml").u8string(), 42});
        const auto listed = store.List(serial);
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(listed[i].path, expected[i].first);
            ConfigImage loaded;
            EXPECT_EQ(LoadConfiguration(listed[i].path, loaded), LoadOutcome::Loaded) << listed[i].path;
            EXPECT_EQ(loaded, PatternImage(static_cast<std::uint8_t>(expected[i].second))) << listed[i].path;
        }
        EXPECT_EQ(FolderEntries(board).size(), expected.size());  // no temporary file left
    }
}

// A call that fails for another reason than a missing feature is the
// backup's failure, not a reason to try another way, and leaves nothing.
TEST_F(BackupStoreTest, AFailingNoReplaceCallIsTheBackupsFailure) {
    const Lacking failing = {"a failing disk", EIO, EPERM, false};
    lacking = &failing;
    const BackupStore failingStore(folder.Path("backups"), {LackingRename, LackingLink});

    const KeepResult kept = failingStore.Keep("A1", PatternImage(1), kSomeTime);

    EXPECT_FALSE(kept.Kept());
    EXPECT_NE(kept.error.find(std::strerror(EIO)), std::string::npos) << kept.error;
    EXPECT_TRUE(FolderEntries(fs::u8path(failingStore.BoardFolder("A1"))).empty());
}
#endif

TEST_F(BackupStoreTest, ListAllHasEveryBoardNewestFirst) {
    store.Keep("A1", PatternImage(1), kSomeTime);
    store.Keep("B2", PatternImage(2), kSomeTime + 1);
    store.Keep("A1", PatternImage(3), kSomeTime + 2);

    const auto all = store.ListAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(std::filesystem::u8path(all[0].path).parent_path().filename(), "A1");
    EXPECT_EQ(std::filesystem::u8path(all[1].path).parent_path().filename(), "B2");
    EXPECT_EQ(all[2].time, "2026-12-14T09:30:05Z");
    EXPECT_TRUE(BackupStore(folder.Path("nowhere")).ListAll().empty());
}

}  // namespace
}  // namespace velkor
