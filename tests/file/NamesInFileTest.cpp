#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "file/ConfigFile.h"
#include "TestFolder.h"

namespace velkor {
namespace {

std::string Golden() { return ReadWholeFile(std::string(VELKOR_TEST_DATA) + "/golden.xml"); }

ConfigImage GoldenImage() {
    ConfigImage image;
    const std::string golden = Golden();
    EXPECT_EQ(LoadConfigurationFromMemory(golden.data(), golden.size(), image), LoadOutcome::Loaded);
    return image;
}

// Texts that a writer could spoil: non-ASCII of every UTF-8 length, markup
// characters, quotes, spaces only, the longest allowed.
Annotations AwkwardNotes() {
    Annotations notes;
    notes.title = "C172 radio panel \xC3\xA4 \xC2\xB1 \xF0\x9F\x9B\xA9";  // ä ± 🛩
    notes.inputNames[ModuleInputIndex(1)] = "COM1 <knob> & \"outer\" 'x'";
    notes.inputNames[ModuleInputIndex(8)] = "   ";
    notes.inputNames[SwitchInputIndex(17)] = "Gear \xE2\x86\x91";  // ↑
    notes.inputNames[SwitchInputIndex(32)] = std::string(kLongestAnnotation, 'w');
    notes.slotNotes[0] = "COM1 fine +";
    std::string longest;
    for (std::size_t i = 0; i < kLongestAnnotation; ++i) longest += "\xC3\xA9";  // 64 × é
    notes.slotNotes[63] = longest;
    notes.dismissed = {"same-stroke:3,11", "desktop:linux:12"};
    return notes;
}

TEST(NamesInFile, RoundTripKeepsEveryTextAndTheBytes) {
    TestFolder folder;
    const std::string path = folder.Path("named.xml");
    const Annotations saved = AwkwardNotes();
    ASSERT_TRUE(SaveConfiguration(GoldenImage(), path, ReplaceOnly::AnyFile, saved));

    ConfigImage image;
    Annotations loaded;
    ASSERT_EQ(LoadConfiguration(path, image, nullptr, nullptr, &loaded), LoadOutcome::Loaded);
    EXPECT_EQ(image, GoldenImage());
    EXPECT_EQ(loaded, saved);
}

TEST(NamesInFile, WrittenFileIsAsciiAndTheGoldenFileWithOneElementMore) {
    const std::string named = ConfigurationDocument(GoldenImage(), AwkwardNotes());
    EXPECT_TRUE(std::all_of(named.begin(), named.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_NE(named.find("&#x1F6E9;"), std::string::npos);  // the emoji as one reference, not its UTF-16 halves

    // Everything else is today's document: the names sit after u63 only.
    const std::size_t start = named.find("    <Names");
    const std::size_t end = named.find("</Names>\n");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(named.find("<u63>"), start);
    EXPECT_EQ(named.substr(0, start) + named.substr(end + 9), Golden());
}

TEST(NamesInFile, NoNamesWritesTodaysDocumentAndLoadsNone) {
    EXPECT_EQ(ConfigurationDocument(GoldenImage(), Annotations{}), Golden());
    const std::string golden = Golden();
    ConfigImage image;
    Annotations notes = AwkwardNotes();
    ASSERT_EQ(LoadConfigurationFromMemory(golden.data(), golden.size(), image, nullptr, nullptr, &notes),
              LoadOutcome::Loaded);
    EXPECT_TRUE(notes.Empty());
}

// What the file held besides: entries for no input, texts nobody could have
// typed, elements of other programs.  Each is passed over; the rest loads.
TEST(NamesInFile, ReaderPassesOverWhatItDoesNotKnow) {
    std::string document = Golden();
    const std::string names =
        "    <Other>kept out</Other>\n"
        "    <Names title=\"Panel\" colour=\"red\">\n"
        "      <Input module=\"9\" name=\"no such module\"/>\n"
        "      <Input switch=\"16\" name=\"no such switch\"/>\n"
        "      <Input module=\"2\" name=\"tab&#9;inside\"/>\n"
        "      <Input module=\"3\" name=\"Heading knob\"/>\n"
        "      <Input name=\"nowhere\"/>\n"
        "      <Slot number=\"0\" note=\"zero\"/>\n"
        "      <Slot number=\"65\" note=\"too far\"/>\n"
        "      <Slot number=\"+5\" note=\"signed\"/>\n"
        "      <Slot number=\"5\" note=\"" + std::string(kLongestAnnotation + 1, 'x') + "\"/>\n"
        "      <Slot number=\"6\" note=\"kept &#x2014; note\"/>\n"
        "      <Dismissed finding=\"has space\"/>\n"
        "      <Dismissed finding=\"same-stroke:1,2\"/>\n"
        "      <Future version=\"2\"><Slot number=\"7\" note=\"nested\"/></Future>\n"
        "    </Names>\n";
    document.insert(document.find("  </UsageID>"), names);

    ConfigImage image;
    Annotations notes;
    ASSERT_EQ(LoadConfigurationFromMemory(document.data(), document.size(), image, nullptr, nullptr, &notes),
              LoadOutcome::Loaded);
    EXPECT_EQ(image, GoldenImage());
    Annotations expected;
    expected.title = "Panel";
    expected.inputNames[ModuleInputIndex(3)] = "Heading knob";
    expected.slotNotes[5] = "kept \xE2\x80\x94 note";
    expected.dismissed = {"same-stroke:1,2"};
    EXPECT_EQ(notes, expected);
}

}  // namespace
}  // namespace velkor
