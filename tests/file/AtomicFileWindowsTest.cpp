#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "TestFolder.h"
#include "file/AtomicFile.h"
#include "file/ConfigFile.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

const std::string kOld = "the previous file\n";
const std::string kNew = "the new contents\n";

std::string Utf8(const fs::path& path) { return path.u8string(); }

std::string ReadWide(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names the ANSI code page cannot hold reach the disk as they are.
TEST(AtomicFileWindows, CreatesAndReplacesFilesUnderAnyName) {
    const char* const names[] = {"board.xml", "\xC3\xA9t\xC3\xA9.xml", "\xE6\x9D\xBF.xml", "\xF0\x9F\x8E\xB9.xml"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        TestFolder folder;
        const fs::path path = folder.Root() / fs::u8path(name);
        ASSERT_TRUE(WriteFileAtomically(Utf8(path), kOld));
        EXPECT_EQ(ReadWide(path), kOld);
        ASSERT_TRUE(WriteFileAtomically(Utf8(path), kNew));
        EXPECT_EQ(ReadWide(path), kNew);
        EXPECT_EQ(folder.Entries().size(), 1u);  // no temporary left
    }
}

TEST(AtomicFileWindows, RefusesWhatIsNoWritableFile) {
    {
        SCOPED_TRACE("a read-only file");
        TestFolder folder;
        const std::string path = folder.Path("board.xml");
        WriteWholeFile(path, kOld);
        ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
        EXPECT_FALSE(WriteFileAtomically(path, kNew));
        EXPECT_EQ(ReadWholeFile(path), kOld);
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
        ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    {
        SCOPED_TRACE("a folder");
        TestFolder folder;
        fs::create_directory(folder.Path("board.xml"));
        EXPECT_FALSE(WriteFileAtomically(folder.Path("board.xml"), kNew));
        EXPECT_TRUE(fs::is_directory(folder.Path("board.xml")));
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
    }
    {
        SCOPED_TRACE("a missing folder");
        TestFolder folder;
        EXPECT_FALSE(WriteFileAtomically(folder.Path("missing/board.xml"), kNew));
        EXPECT_TRUE(folder.Entries().empty());
    }
    {
        SCOPED_TRACE("a device");
        EXPECT_FALSE(WriteFileAtomically("NUL", kNew));
        EXPECT_FALSE(WriteFileAtomically("CON", kNew));
    }
}

// Two writers at once never share a temporary file: the file ends as one
// writer's whole contents, never a mixture.
TEST(AtomicFileWindows, ConcurrentWritersEachWriteWholeFiles) {
    TestFolder folder;
    const std::string path = folder.Path("board.xml");
    const std::string first(20000, 'a'), second(30000, 'b');
    for (int round = 0; round < 20; ++round) {
        std::thread other([&] { WriteFileAtomically(path, first); });
        WriteFileAtomically(path, second);
        other.join();
        const std::string now = ReadWholeFile(path);
        ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
}

}  // namespace
}  // namespace velkor
