#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TestImage.h"
#include "device/BoardLink.h"
#include "device/simulated/DirectoryPlatform.h"
#include "file/ConfigFile.h"

namespace velkor::test {
namespace {
namespace fs = std::filesystem;
using Reports = std::vector<std::uint8_t>;

// A fresh folder of board files per test, unique also when several builds
// run the suite at once.
class DirectoryPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string unique = std::to_string(std::random_device{}());
        folder = fs::temp_directory_path() / ("velkor-device-" + std::string(info->name()) + "-" + unique);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return (folder / fs::u8path(name)).u8string(); }

    void AddBoard(const std::string& name, const ConfigImage& memory) {
        ASSERT_TRUE(SaveConfiguration(memory, PathOf(name)));
    }
    void AddText(const std::string& name, const std::string& text) const {
        std::ofstream(folder / fs::u8path(name), std::ios::binary) << text;
    }
    std::string ReadText(const std::string& name) const {
        std::ifstream in(folder / fs::u8path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    ConfigImage Load(const std::string& name) const {
        ConfigImage image;
        EXPECT_EQ(LoadConfiguration(PathOf(name), image), LoadOutcome::Loaded);
        return image;
    }

    fs::path folder;
};

TEST_F(DirectoryPlatformTest, EveryXmlFileDirectlyInTheFolderIsABoardInByteOrder) {
    for (const char* name : {"b.xml", "B.xml", "10.xml", "9.xml", "\xC3\xA9.xml", "a.XML", ".hidden.xml",
                             "notes.txt", "a.xml.tmp1234-0", ".xml"})
        AddText(name, "x");
    fs::create_directories(folder / "folder.xml");
    fs::create_directories(folder / "sub");
    AddText("sub/inner.xml", "x");

    DirectoryPlatform platform(folder.string());
    const std::vector<HidInterfaceInfo> boards = platform.Enumerate(kBoardVendorId, kBoardProductId);

    std::vector<std::string> expected = {"10", "9", "B", "b", "\xC3\xA9"};
    // Where names differ only in case they are one file (Windows): "B.xml"
    // only wrote over "b.xml".
    if (fs::equivalent(folder / "b.xml", folder / "B.xml")) expected.erase(expected.begin() + 2);
    ASSERT_EQ(boards.size(), expected.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        EXPECT_EQ(boards[i].serialNumber, expected[i]);
        EXPECT_EQ(boards[i].path, PathOf(expected[i] + ".xml"));
        EXPECT_EQ(boards[i].vendorId, kBoardVendorId);
        EXPECT_EQ(boards[i].productId, kBoardProductId);
    }
    EXPECT_EQ(platform.Enumerate(0, 0).size(), expected.size());
    EXPECT_TRUE(platform.Enumerate(0x046D, 0).empty());
}

TEST_F(DirectoryPlatformTest, AMissingFolderHasNoBoards) {
    DirectoryPlatform platform((folder / "nowhere").string());
    EXPECT_TRUE(platform.Enumerate(kBoardVendorId, kBoardProductId).empty());
    EXPECT_EQ(platform.ListingError(),
              "Simulator folder " + (folder / "nowhere").string() + " can't be read (No such file or directory)");
    fs::create_directories(folder / "nowhere");
    platform.Enumerate(kBoardVendorId, kBoardProductId);
    EXPECT_EQ(platform.ListingError(), "");
}

// A send rewrites a file, so nothing but a listed board file may be opened.
TEST_F(DirectoryPlatformTest, OpensOnlyListedBoardFiles) {
    AddBoard("A1.xml", PatternImage(1));
    AddBoard(".hidden.xml", PatternImage(2));
    DirectoryPlatform platform(folder.string());
    const OpenResult board = platform.Open(PathOf("A1.xml"));
    EXPECT_NE(board.device, nullptr);
    EXPECT_EQ(board.reason, "");
    for (const std::string& path : {PathOf(".hidden.xml"), PathOf("gone.xml"), folder.string(), std::string("/etc/passwd")}) {
        const OpenResult refused = platform.Open(path);
        EXPECT_EQ(refused.device, nullptr) << path;
        EXPECT_EQ(refused.reason, "no such board file");  // the caller names the path
        EXPECT_TRUE(refused.gone);
        EXPECT_FALSE(refused.denied);
    }
}

TEST_F(DirectoryPlatformTest, RoundTripKeepsTheBoardsFirmwareAndTheFilesOwnBytes) {
    ConfigImage board = PatternImage(1);  // firmware 47.48, bytes 48..63 from seed 1
    AddBoard("A1.xml", board);
    DirectoryPlatform platform(folder.string());
    BoardLink link(platform);
    ASSERT_EQ(link.Discover().boardsListed, 1u);
    EXPECT_EQ(link.Boards()[0].serialNumber, "A1");

    const ConfigImage sent = PatternImage(100);
    EXPECT_TRUE(link.Send(sent).Succeeded());

    ConfigImage expected = sent;
    for (std::size_t i = ConfigByte::FirmwareHigh; i < kImageArraySize; ++i)
        expected.Configuration[i] = board.Configuration[i];
    EXPECT_EQ(Load("A1.xml"), expected);

    ConfigImage fetched;
    EXPECT_TRUE(link.Fetch(fetched).Succeeded());
    for (std::size_t i = 0; i < ConfigByte::BoardBlockSize; ++i)
        EXPECT_EQ(fetched.Configuration[i], expected.Configuration[i]) << "byte " << i;
    for (std::size_t i = ConfigByte::BoardBlockSize; i < kImageArraySize; ++i)
        EXPECT_EQ(fetched.Configuration[i], 0) << "byte " << i << " never comes from a board";
    EXPECT_EQ(fetched.Modifier, sent.Modifier);
    EXPECT_EQ(fetched.UsageID, sent.UsageID);
}

// A file name is bytes: one in another encoding than UTF-8 is a board too.
TEST_F(DirectoryPlatformTest, ABoardWhoseFileNameIsNotUtf8IsReadAndWritten) {
    if (fs::path::preferred_separator == L'\\')
        GTEST_SKIP() << "Windows file names are UTF-16: no name is in another encoding";
    const std::string serial = "Pult Gr\xF6\xDF" "e";
    AddBoard(serial + ".xml", PatternImage(1));
    DirectoryPlatform platform(folder.string());
    BoardLink link(platform);
    ASSERT_EQ(link.Discover().boardsListed, 1u);
    EXPECT_EQ(link.Boards()[0].serialNumber, serial);

    ConfigImage fetched;
    const TransferResult fetch = link.Fetch(fetched);
    EXPECT_TRUE(fetch.Succeeded()) << fetch.reason;
    EXPECT_EQ(fetched.UsageID, PatternImage(1).UsageID);
    const TransferResult send = link.Send(PatternImage(2));
    EXPECT_TRUE(send.Succeeded()) << send.reason;
    EXPECT_EQ(Load(serial + ".xml").UsageID, PatternImage(2).UsageID);
}

TEST_F(DirectoryPlatformTest, EachRequestReadsTheFileAfresh) {
    AddBoard("A1.xml", PatternImage(1));
    DirectoryPlatform platform(folder.string());
    BoardLink link(platform);
    link.Discover();
    AddBoard("A1.xml", PatternImage(2));
    ConfigImage fetched;
    ASSERT_TRUE(link.Fetch(fetched).Succeeded());
    EXPECT_EQ(fetched.UsageID, PatternImage(2).UsageID);
}

// Gone, or there but not loading: listed while it is there, every request fails,
// and a file that does not load is left exactly as it was.
TEST_F(DirectoryPlatformTest, ABoardWhoseFileIsGoneOrBrokenRefusesEverything) {
    struct Case {
        const char* name;
        const char* brokenText;  // nullptr: the file is removed instead
    };
    const Case cases[] = {{"removed", nullptr}, {"not XML", "not a configuration"},
                          {"too few elements", "<Arrays><Configuration><c0>1</c0></Configuration></Arrays>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddBoard("A1.xml", PatternImage(1));
        DirectoryPlatform platform(folder.string());
        BoardLink link(platform);
        ASSERT_EQ(link.Discover().boardsListed, 1u);
        if (c.brokenText) AddText("A1.xml", c.brokenText);
        else fs::remove(folder / "A1.xml");

        ConfigImage image = PatternImage(100);
        EXPECT_EQ(link.Fetch(image).RefusedReports(), (Reports{1, 3, 4, 5, 6}));
        EXPECT_EQ(image, PatternImage(100));
        const TransferResult sent = link.Send(image);
        EXPECT_EQ(sent.RefusedReports(), (Reports{1, 3, 4, 5, 6}));
        EXPECT_FALSE(sent.reason.empty());
        if (c.brokenText) {
            EXPECT_EQ(ReadText("A1.xml"), c.brokenText);
            EXPECT_EQ(link.Discover().boardsListed, 1u);
        } else {
            EXPECT_FALSE(fs::exists(folder / "A1.xml"));
            EXPECT_EQ(link.Discover().boardsListed, 0u);
        }
    }
}

// The two side files that make a board misbehave: neither is a board itself.
TEST_F(DirectoryPlatformTest, StickyAndNoReadBackFilesMakeTheBoardMisbehave) {
    AddBoard("A1.xml", PatternImage(1));
    AddText("A1.sticky", "4 7\n4 9\n");
    DirectoryPlatform platform(folder.string());
    BoardLink link(platform);
    ASSERT_EQ(link.Discover().boardsListed, 1u);
    const ConfigImage image = PatternImage(100);

    ASSERT_TRUE(link.Send(image).Succeeded());
    EXPECT_EQ(link.Verify(image).mismatches, (std::vector<ReportMismatch>{{4, {7, 9}}}));
    EXPECT_EQ(Load("A1.xml").Modifier[32 + 6], PatternImage(1).Modifier[32 + 6]);  // report 4 byte 7

    AddText("A1.noreadback", "");
    ConfigImage fetched;
    EXPECT_FALSE(link.Fetch(fetched).Succeeded());  // this handle has taken a send
    BoardLink fresh(platform);
    fresh.Discover();
    ASSERT_TRUE(fresh.Fetch(fetched).Succeeded());  // a fresh one answers until it is sent to
    ASSERT_TRUE(fresh.Send(image).Succeeded());
    EXPECT_EQ(fresh.Verify(image).fetch.RefusedReports(), (Reports{1, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace velkor::test
