/*
 * Runs WriteFileAtomically against real files on Windows: creating, replacing, refusing, and two
 * threads saving to one path. Each test prepares its own TestFolder, saves into it, then checks
 * the contents and usually the list of entries as well, since a temporary file left behind counts
 * as a failure. The old and new texts differ, so a file that was replaced can be told from one
 * that was left alone.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <set>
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

// The stream gets the fs::path itself, so Windows opens the file by its wide name and the check
// does not depend on the ANSI code page. A file that cannot be opened reads as an empty string,
// which equals neither test text.
std::string ReadWide(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names the ANSI code page cannot hold reach the disk as they are.
TEST(AtomicFileWindows, CreatesAndReplacesFilesUnderAnyName) {
    // UTF-8 bytes: plain ASCII, accented letters, one CJK character (U+677F), and one above U+FFFF
    // (U+1F3B9), which needs a surrogate pair in UTF-16.
    const char* const names[] = {"board.xml", "\xC3\xA9t\xC3\xA9.xml", "\xE6\x9D\xBF.xml", "\xF0\x9F\x8E\xB9.xml"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        TestFolder folder;
        const fs::path path = folder.Root() / fs::u8path(name);
        ASSERT_TRUE(WriteFileAtomically(Utf8(path), kOld));
        EXPECT_EQ(ReadWide(path), kOld);
        // The first call had to create the file; this one has to replace it, under the same name.
        ASSERT_TRUE(WriteFileAtomically(Utf8(path), kNew));
        EXPECT_EQ(ReadWide(path), kNew);
        EXPECT_EQ(folder.Entries().size(), 1u);  // no temporary left
    }
}

// What a refused save says, and that it leaves the folder as it was.  The
// system's own texts differ by language, so for them only their presence is
// checked.
TEST(AtomicFileWindows, RefusesWhatIsNoWritableFile) {
    struct Case {
        const char* what;
        std::function<std::string(const TestFolder&)> prepare;
        const char* reason;  // nullptr: the system's reason
        // Names the folder must hold after the refused save, no more and no fewer.
        std::set<std::string> left;
        ReplaceOnly replace = ReplaceOnly::AnyFile;
    };
    const auto oldFile = [](const TestFolder& f) {
        WriteWholeFile(f.Path("board.xml"), kOld);
        return f.Path("board.xml");
    };
    const Case cases[] = {
        {"a read-only file",
         [&](const TestFolder& f) {
             const std::string path = oldFile(f);
             // The attribute is set back to normal at the end of each round, because Windows
             // refuses to delete a file marked read-only.
             EXPECT_TRUE(::SetFileAttributesW(fs::u8path(path).c_str(), FILE_ATTRIBUTE_READONLY));
             return path;
         },
         "file is read-only", {"board.xml"}},
        {"a folder",
         [](const TestFolder& f) {
             fs::create_directory(f.Path("board.xml"));
             return f.Path("board.xml");
         },
         "is a folder", {"board.xml"}},
        {"a missing folder", [](const TestFolder& f) { return f.Path("missing/board.xml"); }, nullptr, {}},
        {"only an existing file, and it is gone", [](const TestFolder& f) { return f.Path("board.xml"); }, nullptr, {},
         ReplaceOnly::ExistingFile},
        {"only a new file, and one is there", oldFile, nullptr, {"board.xml"}, ReplaceOnly::NewFile},
        {"the device NUL", [](const TestFolder&) { return std::string("NUL"); }, "not a regular file", {}},
        // CON opens only where there is a console; without one the system says why.
        {"the device CON", [](const TestFolder&) { return std::string("CON"); }, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const std::string path = c.prepare(folder);
        const SaveResult saved = WriteFileAtomically(path, kNew, c.replace);
        EXPECT_FALSE(saved.saved);
        if (c.reason) {
            EXPECT_EQ(saved.reason, c.reason);
        } else {
            EXPECT_FALSE(saved.reason.empty());
        }
        // For the missing folder this also shows that the save did not create it on the way.
        EXPECT_EQ(folder.Entries(), c.left);
        // The folder case leaves an entry named board.xml too, but one without contents to
        // compare, hence the check for a regular file.
        if (c.left.count("board.xml") && fs::is_regular_file(folder.Path("board.xml"))) {
            EXPECT_EQ(ReadWholeFile(folder.Path("board.xml")), kOld);
        }
        ::SetFileAttributesW(fs::u8path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(AtomicFileWindows, ReplacesOnlyAnExistingFileWhenAskedTo) {
    TestFolder folder;
    WriteWholeFile(folder.Path("board.xml"), kOld);
    EXPECT_TRUE(WriteFileAtomically(folder.Path("board.xml"), kNew, ReplaceOnly::ExistingFile));
    EXPECT_EQ(ReadWholeFile(folder.Path("board.xml")), kNew);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
}

// Two writers at once never share a temporary file: the file ends as one
// writer's whole contents, never a mixture.
TEST(AtomicFileWindows, ConcurrentWritersEachWriteWholeFiles) {
    TestFolder folder;
    const std::string path = folder.Path("board.xml");
    // Different letters and different lengths, so that a mixture, or a long text with a short one
    // written over its start, equals neither.
    const std::string first(20000, 'a'), second(30000, 'b');
    for (int round = 0; round < 20; ++round) {
        // Neither writer's result is checked: the rule tested here concerns the contents, not
        // which save wins.
        std::thread other([&] { WriteFileAtomically(path, first); });
        WriteFileAtomically(path, second);
        // Without the join the read below could run while the other save is still under way.
        other.join();
        const std::string now = ReadWholeFile(path);
        ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"board.xml"}));
}

}  // namespace
}  // namespace velkor
