#include <gtest/gtest.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SerialFileNameRows.h"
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

// The board's folder is named by its serial number as a file would be; a
// serial number that leaves no name at all still gets a folder.
TEST_F(BackupStoreTest, KeepsALoadableFileNamedByTheUtcTimeInTheBoardsFolder) {
    for (const SerialFileNameRow& row : kSerialFileNameRows) {
        SCOPED_TRACE(std::string("serial '") + row.serialNumber + "'");
        TestFolder own;  // serials that give the same folder must not see each other's backups
        const BackupStore board{own.Path("backups")};
        const std::string boardFolder = *row.fileName ? row.fileName : "_";

        const KeepResult kept = board.Keep(row.serialNumber, PatternImage(7), kSomeTime);

        ASSERT_TRUE(kept.Kept()) << kept.error;
        EXPECT_EQ(fs::u8path(kept.path).lexically_normal(),
                  fs::u8path(own.Path("backups/" + boardFolder + "/2026-12-14T09-30-05Z.xml")).lexically_normal());
        ConfigImage loaded;
        EXPECT_EQ(LoadConfiguration(kept.path, loaded), LoadOutcome::Loaded);
        EXPECT_EQ(loaded, PatternImage(7));  // all 64 configuration bytes, not only the board's 48
        const auto backups = board.List(row.serialNumber);
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(backups[0].time, "2026-12-14T09:30:05Z");
    }
}

TEST_F(BackupStoreTest, TwoWritesInOneSecondKeepBothAndTheSameImageIsKeptOnce) {
    const std::string first = store.Keep("A1", PatternImage(1), kSomeTime).path;
    const std::string second = store.Keep("A1", PatternImage(2), kSomeTime).path;
    const std::string again = store.Keep("A1", PatternImage(2), kSomeTime + 60).path;

    EXPECT_EQ(fs::path(second).filename(), "2026-12-14T09-30-05Z-2.xml");
    EXPECT_EQ(again, second);  // nothing new: the newest backup holds it already
    const auto backups = store.List("A1");
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].path, second);  // newest first
    EXPECT_EQ(backups[1].path, first);
}

TEST_F(BackupStoreTest, KeepsTheNewestFiftyAndNeverTouchesOtherFiles) {
    const fs::path board = store.BoardFolder("A1");
    fs::create_directories(board);
    for (int day = 1; day <= 55; ++day) {  // 2026-01-01 to 2026-02-24
        char name[40];
        std::snprintf(name, sizeof name, "2026-%02d-%02dT08-00-00Z.xml", day <= 31 ? 1 : 2, day <= 31 ? day : day - 31);
        ASSERT_TRUE(SaveConfiguration(PatternImage(static_cast<std::uint8_t>(day)), (board / name).string()));
    }
    WriteWholeFile((board / "my-own.xml").string(), "mine");
    WriteWholeFile((board / "2026-01-01T08-00-00Z.txt").string(), "mine");

    ASSERT_TRUE(store.Keep("A1", PatternImage(99), kSomeTime).Kept());

    const auto backups = store.List("A1");
    ASSERT_EQ(backups.size(), BackupStore::kKeptPerBoard);
    EXPECT_EQ(backups.front().time, "2026-12-14T09:30:05Z");
    EXPECT_EQ(backups.back().time, "2026-01-07T08:00:00Z");  // days 1 to 6 pruned
    EXPECT_TRUE(fs::exists(board / "my-own.xml"));
    EXPECT_TRUE(fs::exists(board / "2026-01-01T08-00-00Z.txt"));
    EXPECT_FALSE(fs::exists(board / "2026-01-06T08-00-00Z.xml"));
}

TEST_F(BackupStoreTest, AFolderThatCannotBeMadeKeepsNothingAndSaysWhy) {
    WriteWholeFile(folder.Path("file"), "a file where a folder should be");
    const BackupStore blocked(folder.Path("file/backups"));

    const KeepResult kept = blocked.Keep("A1", PatternImage(1), kSomeTime);

    EXPECT_FALSE(kept.Kept());
    EXPECT_NE(kept.error.find("file/backups"), std::string::npos) << kept.error;
    EXPECT_TRUE(blocked.ListAll().empty());
}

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

TEST(BackupFolderTest, XdgStateHomeWhenAbsoluteElseTheHomeFolder) {
    if (!std::filesystem::path("/var/tmp").is_absolute()) GTEST_SKIP() << "a POSIX convention";
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const std::string saved = savedState ? savedState : "";
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const std::string fallback = std::string(home) + "/.local/state/velkor/backups";
    struct Case {
        const char* state;  // nullptr: unset
        std::string folder;
    };
    const Case cases[] = {
        {"/var/tmp/st", "/var/tmp/st/velkor/backups"}, {nullptr, fallback}, {"", fallback}, {"relative/st", fallback}};
    for (const Case& c : cases) {
        if (c.state) wxSetEnv("XDG_STATE_HOME", c.state);
        else wxUnsetEnv("XDG_STATE_HOME");
        EXPECT_EQ(BackupStore::DefaultFolder(), c.folder) << (c.state ? c.state : "(unset)");
    }
    if (savedState) wxSetEnv("XDG_STATE_HOME", saved);
    else wxUnsetEnv("XDG_STATE_HOME");
}

TEST(BackupFolderTest, LocalApplicationDataOnWindowsUnlessAStateFolderIsSet) {
    if (std::filesystem::path("/var/tmp").is_absolute()) GTEST_SKIP() << "a Windows convention";
    struct Saved {
        const char* name;
        bool set;
        wxString value;
    } saved[] = {{"XDG_STATE_HOME", false, {}}, {"LOCALAPPDATA", false, {}}};
    for (Saved& variable : saved) variable.set = wxGetEnv(variable.name, &variable.value);
    const auto setOrUnset = [](const char* name, const char* value) {
        if (value) wxSetEnv(name, wxString::FromUTF8(value));
        else wxUnsetEnv(name);
    };
    const std::string fallback =
        (std::filesystem::u8path(wxGetHomeDir().utf8_string()) / "AppData" / "Local" / "velkor" / "backups").u8string();
    struct Case {
        const char* state;  // nullptr: unset
        const char* local;
        std::string folder;
    };
    const Case cases[] = {
        {nullptr, "C:\\Users\\Zo\u00eb\\AppData\\Local", "C:\\Users\\Zo\u00eb\\AppData\\Local\\velkor\\backups"},
        {"D:\\state", "C:\\Users\\me\\AppData\\Local", "D:\\state\\velkor\\backups"},
        {"relative", "C:\\Users\\me\\AppData\\Local", "C:\\Users\\me\\AppData\\Local\\velkor\\backups"},
        {nullptr, nullptr, fallback},
        {nullptr, "relative", fallback}};
    for (const Case& c : cases) {
        setOrUnset("XDG_STATE_HOME", c.state);
        setOrUnset("LOCALAPPDATA", c.local);
        EXPECT_EQ(BackupStore::DefaultFolder(), c.folder) << (c.state ? c.state : "(unset)") << " " << (c.local ? c.local : "(unset)");
    }
    for (const Saved& variable : saved) setOrUnset(variable.name, variable.set ? variable.value.utf8_str().data() : nullptr);
}

}  // namespace
}  // namespace velkor
