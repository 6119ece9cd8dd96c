#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "TestFolder.h"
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
    const fs::perms modes[] = {fs::perms(0600), fs::perms(0640), fs::perms(0755), fs::perms(0444)};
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

// Where no temporary file can be placed beside it, an existing file is still
// written, in place; a new one cannot be made.
TEST(AtomicFile, WritesInPlaceWhenTheFolderTakesNoNewFile) {
    TestFolder folder;
    const std::string path = folder.Path("board.xml");
    WriteWholeFile(path, kOld);
    ImmutableFolder locked(folder.Root().string());
    if (!locked.Active()) GTEST_SKIP() << "this file system cannot make a folder immutable";

    EXPECT_TRUE(WriteFileAtomically(path, kNew));
    EXPECT_EQ(ReadWholeFile(path), kNew);
    EXPECT_FALSE(WriteFileAtomically(folder.Path("other.xml"), kNew));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
}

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

// A save that cannot be completed reports the failure, leaves whatever was
// at the path as it was and no temporary file anywhere.
TEST(AtomicFile, FailedSaveChangesNothing) {
    ConfigImage image;
    image.Configuration.fill(200);  // a document longer than the size limit below

    {
        SCOPED_TRACE("the disk fills up while writing");
        TestFolder folder;
        const std::string path = folder.Path("board.xml");
        WriteWholeFile(path, kOld);
        bool saved = true;
        {
            FileSizeLimit limit(1024);
            ASSERT_TRUE(limit.Active());
            saved = SaveConfiguration(image, path);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadWholeFile(path), kOld);
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
    }
    {
        SCOPED_TRACE("the path is a folder");
        TestFolder folder;
        fs::create_directory(folder.Path("board.xml"));
        WriteWholeFile(folder.Path("board.xml/inside.txt"), kOld);
        EXPECT_FALSE(SaveConfiguration(image, folder.Path("board.xml")));
        EXPECT_TRUE(fs::is_directory(folder.Path("board.xml")));
        EXPECT_EQ(ReadWholeFile(folder.Path("board.xml/inside.txt")), kOld);
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
    }
    {
        SCOPED_TRACE("the folder is missing");
        TestFolder folder;
        EXPECT_FALSE(SaveConfiguration(image, folder.Path("missing/board.xml")));
        EXPECT_TRUE(folder.Entries().empty());
    }
    {
        SCOPED_TRACE("a link to a folder");
        TestFolder folder;
        fs::create_directory(folder.Path("sub"));
        fs::create_symlink("sub", folder.Path("board.xml"));
        EXPECT_FALSE(SaveConfiguration(image, folder.Path("board.xml")));
        EXPECT_TRUE(fs::is_symlink(folder.Path("board.xml")));
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml", "sub"}));
        EXPECT_TRUE(FolderEntries(folder.Path("sub")).empty());
    }
    {
        // A device is no configuration file: the writer refuses it rather than
        // placing a temporary file beside it or writing into it.
        SCOPED_TRACE("a device");
        EXPECT_FALSE(SaveConfiguration(image, "/dev/full"));
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
        for (const std::string& name : FolderEntries("/dev")) EXPECT_NE(name.rfind("full.", 0), 0u) << name;
    }
}

}  // namespace
}  // namespace velkor
