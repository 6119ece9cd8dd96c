// The user's velkor folder, and the names of a board's own things in it.
#include <gtest/gtest.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "file/UserFolders.h"

namespace velkor {
namespace {
namespace fs = std::filesystem;

// 64 bytes: the readable part of a longer serial number's folder name.
const std::string kLongSerial = "VK" + std::string("0123456789") + "0123456789" + "0123456789" + "0123456789" +
                                "0123456789" + "0123456789" + "AB";

// Sets an environment variable for one test and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        wasSet_ = wxGetEnv(name, &saved_);
        Set(value);
    }
    ~ScopedVariable() { Set(wasSet_ ? saved_.utf8_str().data() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    void Set(const char* value) const {
        if (value) wxSetEnv(name_, wxString::FromUTF8(value));
        else wxUnsetEnv(name_);
    }

private:
    const char* name_;
    bool wasSet_ = false;
    wxString saved_;
};

// Every serial number has a folder of its own: a serial number that needs
// no change keeps the name it always had; any other gets a hash of its bytes.
TEST(BoardFileNameTest, OneFolderNamePerSerialNumber) {
    const std::string euros = [] {
        std::string text;
        for (int i = 0; i < 86; ++i) text += "\xe2\x82\xac";  // 258 bytes, a legal serial number
        return text;
    }();
    struct Case {
        std::string serial;
        std::string name;
    };
    const Case cases[] = {
        {"VK0001A7", "VK0001A7"},
        {"a_b", "a_b"},
        {"a:b", "a_b-e661911904a01160"},
        {"_", "_"},
        {"/", "_-af63a24c860189fe"},
        {".", "_-af63a34c86018bb1"},
        {"", "_-cbf29ce484222325"},
        {"(no serial number)", "(no serial number)"},
        {"\xff", "_-af64724c8602eb6e"},
        {"\xfe", "_-af64734c8602ed21"},
        // Look like names with a hash, an earlier version's or today's.
        {"a-12345678", "a-12345678-0c0285a0d6860c43"},
        {"a-0123456789abcdef", "a-0123456789abcdef-" + NameHash("a-0123456789abcdef")},
        {"A1\n", "A1_-facf6319a0fb9697"},
        {"\xc3\x84rger", "\xc3\x84rger"},
        {euros, euros.substr(0, 63) + "-3161b013cde04885"},  // 21 whole characters
        // Their first 64 bytes alike, and alike in a 32-bit hash too.
        {kLongSerial + "3458", kLongSerial + "-" + NameHash(kLongSerial + "3458")},
        {kLongSerial + "786980", kLongSerial + "-" + NameHash(kLongSerial + "786980")},
    };
    std::set<std::string> names;
    for (const Case& c : cases) {
        const std::string name = BoardFileName(c.serial);
        EXPECT_EQ(name, c.name) << "serial '" << c.serial << "'";
        EXPECT_LE(name.size(), 81u);  // at most 64 readable bytes, "-" and 16 digits
        names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size(cases));
}

TEST(BackupsFolderTest, XdgStateHomeWhenAbsoluteElseTheHomeFolder) {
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
        EXPECT_EQ(BackupsFolder(), c.folder) << (c.state ? c.state : "(unset)");
    }
    if (savedState) wxSetEnv("XDG_STATE_HOME", saved);
    else wxUnsetEnv("XDG_STATE_HOME");
}

TEST(BackupsFolderTest, LocalApplicationDataOnWindowsUnlessAStateFolderIsSet) {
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
        EXPECT_EQ(BackupsFolder(), c.folder) << (c.state ? c.state : "(unset)") << " " << (c.local ? c.local : "(unset)");
    }
    for (const Saved& variable : saved) setOrUnset(variable.name, variable.set ? variable.value.utf8_str().data() : nullptr);
}


// A board whose path names no file is locked through a file of its own in
// the user's folder, made when missing.  Two velkors of the user meet the
// same file for one board, and two boards never do.
TEST(BoardLockFileTest, OneLockFilePerBoardInTheUsersFolder) {
    TestFolder folder;
    const bool windows = !fs::path("/var/tmp").is_absolute();
    // Windows keeps its locks in the local application data, whatever the state folder.
    const ScopedVariable state("XDG_STATE_HOME", folder.Path("state").c_str());
    const ScopedVariable local("LOCALAPPDATA", folder.Path("local").c_str());
    fs::create_directories(fs::u8path(folder.Path("local")));  // Windows' own folder is always there
    const fs::path locks = windows ? fs::u8path(folder.Path("local")) / "velkor" : fs::u8path(folder.Path("state")) / "velkor" / "locks";

    const std::string a1 = BoardLockFile("A1", "path-1");
    EXPECT_EQ(fs::u8path(a1).parent_path(), locks);
    EXPECT_TRUE(fs::is_directory(locks));
    EXPECT_EQ(BoardLockFile("A1", "path-1"), a1);
    EXPECT_EQ(fs::u8path(a1).filename().u8string().rfind(BoardFileName("A1"), 0), 0u) << a1;

    // Boards without a serial number (or sharing one) differ where the
    // system's paths tell them apart: on Windows; elsewhere a path names no
    // board for long.
    EXPECT_NE(BoardLockFile("A1", "path-1"), BoardLockFile("A2", "path-1"));
    EXPECT_NE(BoardLockFile("a:b", "path-1"), BoardLockFile("a_b", "path-1"));
    EXPECT_EQ(BoardLockFile("", "path-1") != BoardLockFile("", "path-2"), windows);
}

// The hash in a board's names is a fixed function: the backups' folders
// already on disk are found by it.
TEST(NameHashTest, IsSixtyFourBitFnv1aInSixteenHexDigits) {
    const struct {
        std::string bytes;
        std::string hash;
    } cases[] = {{"", "cbf29ce484222325"}, {"a", "af63dc4c8601ec8c"}, {"foobar", "85944171f73967e8"},
                 {"\xff", "af64724c8602eb6e"}};
    for (const auto& c : cases) EXPECT_EQ(NameHash(c.bytes), c.hash) << c.bytes;
}

// Where earlier versions kept a board's backups, when not where it keeps
// them now: their 32-bit hash, and the first version's plain file name.
TEST(BoardFileNameTest, EarlierVersionsNamesAreKnown) {
    const struct {
        std::string serial;
        std::vector<EarlierBoardFileName> earlier;
    } cases[] = {
        {"VK0001A7", {}},
        {"a:b", {{"a_b-08bd8540", false}, {"a_b", true}}},
        {"", {{"_-811c9dc5", false}, {"_", true}}},
        {"a-12345678", {{"a-12345678-822815c3", false}, {"a-12345678", true}}},
        {"a-0123456789abcdef", {{"a-0123456789abcdef", false}}},  // plain then, hashed now
        {kLongSerial + "3458", {{kLongSerial + "-45a71dcf", false}, {kLongSerial + "3458", true}}},
    };
    for (const auto& c : cases) {
        const std::vector<EarlierBoardFileName> earlier = EarlierBoardFileNames(c.serial);
        ASSERT_EQ(earlier.size(), c.earlier.size()) << c.serial;
        for (std::size_t i = 0; i < earlier.size(); ++i) {
            EXPECT_EQ(earlier[i].name, c.earlier[i].name) << c.serial;
            EXPECT_EQ(earlier[i].firstVersion, c.earlier[i].firstVersion) << c.serial;
        }
    }
}

}  // namespace
}  // namespace velkor
