#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestFolder.h"
#include "TestImage.h"
#include "file/AtomicFile.h"
#include "file/ConfigFile.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

const std::string kOld = "the previous file\n";
const std::string kNew = "the new contents\n";

fs::perms Permissions(const std::string& path) { return fs::status(path).permissions() & fs::perms::mask; }

TEST(AtomicFile, CreatesAFileAndLeavesNothingElse) {
    TestFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.Path("new.xml"), kNew));
    EXPECT_EQ(ReadWholeFile(folder.Path("new.xml")), kNew);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"new.xml"}));
}

TEST(AtomicFile, ReplacesAFileAndKeepsItsPermissions) {
    const fs::perms modes[] = {fs::perms(0600), fs::perms(0640), fs::perms(0755), fs::perms(0200)};
    for (fs::perms mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        TestFolder folder;
        const std::string path = folder.Path("board.xml");
        WriteWholeFile(path, kOld);
        fs::permissions(path, mode);

        ASSERT_TRUE(WriteFileAtomically(path, kNew));
        EXPECT_EQ(ReadWholeFile(path), kNew);
        EXPECT_EQ(Permissions(path), mode);
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
    }
}

// Saving through a link writes the file the link names and keeps the link.
TEST(AtomicFile, FollowsSymbolicLinks) {
    struct LinkCase {
        const char* what;
        std::function<void(const TestFolder&)> makeLinks;  // "link.xml" leads to "sub/real.xml"
        bool targetExists;
    };
    const LinkCase cases[] = {
        {"relative link", [](const TestFolder& f) { fs::create_symlink("sub/real.xml", f.Path("link.xml")); }, true},
        {"absolute link", [](const TestFolder& f) { fs::create_symlink(f.Path("sub/real.xml"), f.Path("link.xml")); }, true},
        {"link to a link",
         [](const TestFolder& f) {
             fs::create_symlink("real.xml", f.Path("sub/inner.xml"));
             fs::create_symlink("sub/inner.xml", f.Path("link.xml"));
         },
         true},
        {"link to a file not there yet", [](const TestFolder& f) { fs::create_symlink("sub/real.xml", f.Path("link.xml")); }, false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        fs::create_directory(folder.Path("sub"));
        const std::string target = folder.Path("sub/real.xml");
        if (c.targetExists) {
            WriteWholeFile(target, kOld);
            fs::permissions(target, fs::perms(0604));
        }
        c.makeLinks(folder);
        const std::set<std::string> subEntries = c.targetExists ? FolderEntries(folder.Path("sub")) : std::set<std::string>{};

        ASSERT_TRUE(WriteFileAtomically(folder.Path("link.xml"), kNew));
        EXPECT_TRUE(fs::is_symlink(folder.Path("link.xml")));
        EXPECT_EQ(ReadWholeFile(target), kNew);
        EXPECT_EQ(ReadWholeFile(folder.Path("link.xml")), kNew);
        if (c.targetExists) {
            EXPECT_EQ(Permissions(target), fs::perms(0604));
            EXPECT_EQ(FolderEntries(folder.Path("sub")), subEntries);
        }
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"link.xml", "sub"}));
    }
}

// Makes a folder immutable for as long as it lives: no entry can be added,
// renamed or removed there, even by root, while its files stay writable.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return;
        flags |= FS_IMMUTABLE_FL;
        active_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~ImmutableFolder() {
        int flags = 0;
        if (active_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool Active() const { return active_; }

private:
    int fd_;
    bool active_ = false;
};

// Makes every write beyond a few bytes fail as a full disk would, for as long
// as it lives: the process may not grow a file past the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // get EFBIG instead of the signal
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool Active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

// What the file system around a save is like while the save runs.
enum class Condition {
    None,
    FolderTakesNoNewFile,  // the folder made immutable
    DiskFillsUp,           // writes beyond 1 KiB fail as on a full disk
};

// Where a save lands, and what it must leave behind.
struct FileSystemCase {
    const char* what;
    // Prepares the folder and returns the path to save to.
    std::function<std::string(const TestFolder&)> prepare;
    Condition condition;
    // The reason a failed save gives; nullptr: the save works and the file
    // loads back as the image saved.
    const char* reason;
    // What the folder holds afterwards, checked after the save.
    std::function<void(const TestFolder&)> check;
    ReplaceOnly replace = ReplaceOnly::AnyFile;
};

std::string OldBoardFile(const TestFolder& folder) {
    WriteWholeFile(folder.Path("board.xml"), kOld);
    return folder.Path("board.xml");
}

void OnlyTheOldBoardFile(const TestFolder& folder) {
    EXPECT_EQ(ReadWholeFile(folder.Path("board.xml")), kOld);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
}

std::vector<FileSystemCase> FileSystemCases() {
    const std::string longestName = std::string(251, 'n') + ".xml";  // NAME_MAX bytes
    const std::string latin1Name = "Pult Gr\xF6\xDF" "e.xml";        // no UTF-8
    return {
        {"the disk fills up while writing", OldBoardFile, Condition::DiskFillsUp, "File too large",
         OnlyTheOldBoardFile},
        {"the folder takes no new file", OldBoardFile, Condition::FolderTakesNoNewFile, "folder is not writable",
         OnlyTheOldBoardFile},
        {"the folder takes no new file, no old file",
         [](const TestFolder& f) { return f.Path("board.xml"); }, Condition::FolderTakesNoNewFile,
         "folder is not writable", [](const TestFolder& f) { EXPECT_TRUE(f.Entries().empty()); }},
        {"the file is read-only",
         [](const TestFolder& f) {
             OldBoardFile(f);
             fs::permissions(f.Path("board.xml"), fs::perms(0444));
             return f.Path("board.xml");
         },
         Condition::None, "file is read-only", OnlyTheOldBoardFile},
        {"the path is a folder",
         [](const TestFolder& f) {
             fs::create_directory(f.Path("board.xml"));
             WriteWholeFile(f.Path("board.xml/inside.txt"), kOld);
             return f.Path("board.xml");
         },
         Condition::None, "Is a directory",
         [](const TestFolder& f) {
             EXPECT_EQ(ReadWholeFile(f.Path("board.xml/inside.txt")), kOld);
             EXPECT_EQ(f.Entries(), (std::set<std::string>{"board.xml"}));
         }},
        {"the folder is missing", [](const TestFolder& f) { return f.Path("missing/board.xml"); }, Condition::None,
         "No such file or directory", [](const TestFolder& f) { EXPECT_TRUE(f.Entries().empty()); }},
        {"a link to a folder",
         [](const TestFolder& f) {
             fs::create_directory(f.Path("sub"));
             fs::create_symlink("sub", f.Path("board.xml"));
             return f.Path("board.xml");
         },
         Condition::None, "Is a directory",
         [](const TestFolder& f) {
             EXPECT_TRUE(fs::is_symlink(f.Path("board.xml")));
             EXPECT_EQ(f.Entries(), (std::set<std::string>{"board.xml", "sub"}));
             EXPECT_TRUE(FolderEntries(f.Path("sub")).empty());
         }},
        {"a loop of links",
         [](const TestFolder& f) {
             fs::create_symlink("b.xml", f.Path("a.xml"));
             fs::create_symlink("a.xml", f.Path("b.xml"));
             return f.Path("a.xml");
         },
         Condition::None, "Too many levels of symbolic links",
         [](const TestFolder& f) {
             EXPECT_TRUE(fs::is_symlink(f.Path("a.xml")));
             EXPECT_TRUE(fs::is_symlink(f.Path("b.xml")));
             EXPECT_EQ(f.Entries(), (std::set<std::string>{"a.xml", "b.xml"}));
         }},
        // A device is no configuration file: the writer refuses it rather than
        // placing a temporary file beside it or writing into it.
        {"a device", [](const TestFolder&) { return std::string("/dev/full"); }, Condition::None,
         "not a regular file", [](const TestFolder&) {
             EXPECT_TRUE(fs::is_character_file("/dev/full"));
             for (const std::string& name : FolderEntries("/dev")) EXPECT_NE(name.rfind(".velkor-", 0), 0u) << name;
         }},
        // A board's file that was removed meanwhile is not brought back.
        {"only an existing file, and it is gone", [](const TestFolder& f) { return f.Path("board.xml"); },
         Condition::None, "No such file or directory", [](const TestFolder& f) { EXPECT_TRUE(f.Entries().empty()); },
         ReplaceOnly::ExistingFile},
        {"only an existing file, and it is there", OldBoardFile, Condition::None, nullptr,
         [](const TestFolder& f) { EXPECT_EQ(f.Entries(), (std::set<std::string>{"board.xml"})); },
         ReplaceOnly::ExistingFile},
        // Two writers of a new file never overwrite each other's.
        {"only a new file, and one is there", OldBoardFile, Condition::None, "File exists", OnlyTheOldBoardFile,
         ReplaceOnly::NewFile},
        {"only a new file, and none is there", [](const TestFolder& f) { return f.Path("board.xml"); },
         Condition::None, nullptr,
         [](const TestFolder& f) { EXPECT_EQ(f.Entries(), (std::set<std::string>{"board.xml"})); },
         ReplaceOnly::NewFile},
        {"a name as long as names get", [=](const TestFolder& f) { return f.Path(longestName); }, Condition::None,
         nullptr, [=](const TestFolder& f) { EXPECT_EQ(f.Entries(), (std::set<std::string>{longestName})); }},
        {"a name in another encoding than UTF-8", [=](const TestFolder& f) { return f.Path(latin1Name); },
         Condition::None, nullptr,
         [=](const TestFolder& f) { EXPECT_EQ(f.Entries(), (std::set<std::string>{latin1Name})); }},
    };
}

TEST(AtomicFile, WhatASaveLeavesInTheFileSystem) {
    const ConfigImage image = TestImage().EveryByte(200).Usage(6, 7);  // a document longer than the size limit
    for (const FileSystemCase& c : FileSystemCases()) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const std::string path = c.prepare(folder);
        SaveResult saved;
        {
            std::optional<ImmutableFolder> immutable;
            std::optional<FileSizeLimit> limit;
            if (c.condition == Condition::FolderTakesNoNewFile) {
                immutable.emplace(folder.Root().string());
                if (!immutable->Active()) {
                    std::printf("skipped: this file system cannot make a folder immutable\n");
                    continue;
                }
            }
            if (c.condition == Condition::DiskFillsUp) {
                limit.emplace(1024);
                ASSERT_TRUE(limit->Active());
            }
            saved = SaveConfiguration(image, path, c.replace);
        }
        if (c.reason) {
            EXPECT_FALSE(saved.saved);
            EXPECT_EQ(saved.reason, c.reason);
        } else {
            EXPECT_TRUE(saved.saved) << saved.reason;
            EXPECT_EQ(saved.reason, "");
            ConfigImage loaded;
            EXPECT_EQ(LoadConfiguration(path, loaded), LoadOutcome::Loaded);
            EXPECT_EQ(loaded, image);
        }
        c.check(folder);
    }
}

// Root saving over somebody else's file leaves it theirs, with its group.
TEST(AtomicFile, ReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to somebody else";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    TestFolder folder;
    const std::string path = folder.Path("board.xml");
    WriteWholeFile(path, kOld);
    ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(path, kNew));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
    EXPECT_EQ(status.st_gid, nobody->pw_gid);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadWholeFile(path), kNew);
}

// In a folder everybody may write to and nobody may clear out of others'
// names (sticky, like /tmp), a link is followed only when it is the saver's
// own or the folder owner's, as the kernel would: another user's link there
// must not make root replace whatever file that user names.  Every link on
// the way counts, not only the one saved through.
TEST(AtomicFile, FollowsALinkInASharedFolderOnlyFromItsOwnerOrTheSaver) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to somebody else";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    struct SharedLinkCase {
        const char* what;
        mode_t folderMode;
        bool folderIsNobodys;  // otherwise root's, as /tmp is
        bool linkIsNobodys;    // otherwise the saver's (root's)
        bool throughOwnLink;   // saved through a link of root's that leads to the shared one
        bool refused;
    };
    const SharedLinkCase cases[] = {
        {"another user's link in a sticky shared folder", 01777, false, true, false, true},
        {"reached through a link of the saver's own", 01777, false, true, true, true},
        {"the saver's own link there", 01777, false, false, false, false},
        {"the folder owner's link there", 01777, true, true, false, false},
        {"the saver's own link in another user's sticky folder", 01777, true, false, false, false},
        {"another user's link in a folder without the sticky bit", 0777, false, true, false, false},
        {"another user's link in a sticky folder others may not write", 01775, false, true, false, false},
    };
    for (const SharedLinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const std::string shared = folder.Path("shared");
        const std::string target = folder.Path("elsewhere/real.xml");
        fs::create_directory(shared);
        fs::create_directory(folder.Path("elsewhere"));
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        if (c.folderIsNobodys) {
            ASSERT_EQ(::chown(shared.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        WriteWholeFile(target, kOld);
        const std::string link = shared + "/board.xml";
        fs::create_symlink(target, link);
        if (c.linkIsNobodys) {
            ASSERT_EQ(::lchown(link.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        std::string path = link;
        if (c.throughOwnLink) {
            path = folder.Path("mine.xml");
            fs::create_symlink(link, path);
        }

        const SaveResult saved = WriteFileAtomically(path, kNew);
        EXPECT_EQ(saved.saved, !c.refused);
        EXPECT_EQ(saved.reason, c.refused ? "refusing to follow a link another user made in a shared folder" : "");
        EXPECT_EQ(ReadWholeFile(target), c.refused ? kOld : kNew);
        EXPECT_EQ(fs::read_symlink(link), fs::path(target));
        EXPECT_EQ(FolderEntries(shared), (std::set<std::string>{"board.xml"}));
        EXPECT_EQ(FolderEntries(folder.Path("elsewhere")), (std::set<std::string>{"real.xml"}));
    }
}

// A save ended by a signal leaves the old file and no temporary file.  The
// child writes a file big enough that the signal comes while the temporary
// file exists: the parent sends it as soon as it sees that file.
TEST(AtomicFile, SignalDuringSaveLeavesNoTemporaryFile) {
    const std::string contents(64 * 1024 * 1024, 'x');
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        TestFolder folder;
        const std::string path = OldBoardFile(folder);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteFileAtomically(path, contents);
            ::_exit(0);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (folder.Entries().size() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_EQ(folder.Entries().size(), 2u) << "no temporary file appeared";
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) continue;  // the save finished first: nothing to show
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);
        OnlyTheOldBoardFile(folder);
    }
}

}  // namespace
}  // namespace velkor
