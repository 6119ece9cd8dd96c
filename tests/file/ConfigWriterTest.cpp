#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "file/ConfigFile.h"
#include "TestFolder.h"

namespace velkor {
namespace {

// The image that the shared golden.xml holds: every function and ratio encoding,
// values outside them, reserved bytes, bytes 48..63, modifier bits 3..7 and
// usages with and without names.
ConfigImage KnownImage() {
    ConfigImage image;
    image.Configuration = {
        1, 2, 4, 8, 16, 32, 0, 3,                                   // module functions, 3 unknown
        100, 101, 102, 103, 104, 105, 106, 107,                     // reserved
        16, 32, 0, 8, 16, 32, 0, 16, 32, 16, 0, 0, 32, 32, 32, 255, // switch functions
        0, 2, 3, 4, 5, 6, 7, 9,                                     // ratios, 0 and 9 unusual
        10, 5, 0, 2, 170, 85, 15, 3,                                // length, space, key set, overrun, reserved, firmware
        240, 241, 242, 243, 244, 245, 246, 247,                     // bytes the board never sees
        248, 249, 250, 251, 252, 253, 254, 255};
    for (std::size_t i = 0; i < kImageArraySize; ++i) {
        image.Modifier[i] = static_cast<std::uint8_t>(i % 8);
        image.UsageID[i] = static_cast<std::uint8_t>(0x04 + i);  // "A" onwards
    }
    image.Modifier[62] = 0xF8;
    image.Modifier[63] = 0x0F;
    image.UsageID[60] = 0x58;
    image.UsageID[61] = 0x46;
    image.UsageID[62] = 0x00;
    image.UsageID[63] = 0xE1;
    return image;
}

std::string Golden() { return ReadWholeFile(std::string(VELKOR_TEST_DATA) + "/golden.xml"); }

TEST(ConfigWriter, DocumentMatchesTheGoldenFileByteForByte) {
    const std::string golden = Golden();
    ASSERT_FALSE(golden.empty());
    const std::string written = ConfigurationDocument(KnownImage());
    EXPECT_EQ(written, golden);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 201);
    EXPECT_EQ(written.find('\r'), std::string::npos);
    EXPECT_EQ(written.back(), '\n');
}

TEST(ConfigWriter, SavedFileIsTheDocument) {
    TestFolder folder;
    const std::string path = folder.Path("known.xml");
    ASSERT_TRUE(SaveConfiguration(KnownImage(), path));
    EXPECT_EQ(ReadWholeFile(path), Golden());
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"known.xml"}));
}

TEST(ConfigWriter, GoldenFileLoadsAsTheKnownImage) {
    ConfigImage image;
    EXPECT_EQ(LoadConfiguration(std::string(VELKOR_TEST_DATA) + "/golden.xml", image), LoadOutcome::Loaded);
    EXPECT_EQ(image, KnownImage());
}

// Every byte value in every position, configuration bytes 48..63 included.
TEST(ConfigWriter, SaveThenLoadKeepsAll192Bytes) {
    TestFolder folder;
    const std::string path = folder.Path("round trip.xml");
    for (int shift : {0, 64, 128, 192}) {
        ConfigImage saved;
        for (std::size_t i = 0; i < kImageArraySize; ++i) {
            saved.Configuration[i] = static_cast<std::uint8_t>(i + static_cast<std::size_t>(shift));
            saved.Modifier[i] = static_cast<std::uint8_t>(255 - i - static_cast<std::size_t>(shift));
            saved.UsageID[i] = static_cast<std::uint8_t>(i * 3 + static_cast<std::size_t>(shift) + 1);
        }
        ASSERT_TRUE(SaveConfiguration(saved, path));
        ConfigImage loaded;
        ASSERT_EQ(LoadConfiguration(path, loaded), LoadOutcome::Loaded);
        EXPECT_EQ(loaded, saved) << "shift " << shift;
    }
}

}  // namespace
}  // namespace velkor
