/*
 * Checks how configuration documents are read into an image of three arrays, and which outcome a
 * document that does not fit gives. Small builders put XML text together, from single elements up
 * to a whole document, and tables of cases pair such texts with an outcome or an expected image.
 * Most cases are loaded from memory; those about size, paths and growing files go through the
 * disk. Tests of failing loads start from Pattern() and compare with it afterwards, because a load
 * that fails must not change a single byte of the image.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "TestFolder.h"
#include "TestImage.h"
#include "file/ConfigFile.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

// ---- Small documents, built from pieces ----

// Elements letter+first .. letter+(first+count-1), element i holding firstValue + i.
std::string Elements(char letter, int first, int count, int firstValue) {
    // The value follows the element's own number, not its place in the run: Elements('m', 41, 23,
    // 64) gives m41 to m63 holding 105 to 127. That lets a test leave out or reorder elements
    // without changing the values of the others.
    std::string text;
    for (int i = first; i < first + count; ++i) {
        const std::string tag = letter + std::to_string(i);
        text += "<" + tag + ">" + std::to_string(firstValue + i) + "</" + tag + ">";
    }
    return text;
}

// A count of 63 or 65 makes a node that is well formed but has one element too few or too many.
std::string Node(const std::string& name, char letter, int count = 64, int firstValue = 0) {
    return "<" + name + ">" + Elements(letter, 0, count, firstValue) + "</" + name + ">";
}

std::string Configuration(int firstValue = 0) { return Node("Configuration", 'c', 64, firstValue); }
// Modifier starts 64 above Configuration, and UsageID 64 above that, so arrays that were swapped
// or filled from the wrong node show up in a comparison.
std::string Modifier(int firstValue = 0) { return Node("Modifier", 'm', 64, firstValue + 64); }
std::string UsageID(int firstValue = 0) { return Node("UsageID", 'u', 64, firstValue + 128); }
// The document of PatternImage(firstValue).
std::string Group(int firstValue = 0) { return Configuration(firstValue) + Modifier(firstValue) + UsageID(firstValue); }

// The root's name can be changed to test its spelling; the declaration stays the same.
std::string Document(const std::string& body, const std::string& root = "Arrays") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + body + "</" + root + ">\n";
}

// What the live image held before a load: no PatternImage, which the groups
// above describe, holds these bytes.
ConfigImage Pattern() {
    // The Configuration bytes run 0xA5, 0xA4, 0xA7 and so on, whereas the values in a group's
    // document count up by one.
    ConfigImage image;
    for (std::size_t i = 0; i < kImageArraySize; ++i) {
        image.Configuration[i] = static_cast<std::uint8_t>(0xA5 ^ i);
        image.Modifier[i] = static_cast<std::uint8_t>(0x5A ^ i);
        image.UsageID[i] = static_cast<std::uint8_t>(0xC3 ^ i);
    }
    return image;
}

// The length goes along with the pointer, so the empty document is passed as zero bytes.
LoadOutcome Load(const std::string& document, ConfigImage& image) {
    return LoadConfigurationFromMemory(document.data(), document.size(), image);
}

// ---- Files that do not load ----

struct FailingCase {
    const char* what;
    std::string document;
    LoadOutcome outcome;
};

std::vector<FailingCase> FailingCases() {
    const std::string good = Document(Group());
    // All 64 names are there, but c1 stands before c0. A reader that looks for c0, then c1, and so
    // on passes c1 over and does not meet it again.
    const std::string outOfOrder =
        "<Configuration>" + Elements('c', 1, 1, 0) + Elements('c', 0, 1, 0) + Elements('c', 2, 62, 0) + "</Configuration>";
    // The number and the value are right and only the spelling differs, so this shows that names
    // are compared as text.
    const std::string leadingZero = "<Configuration><c00>0</c00>" + Elements('c', 1, 63, 0) + "</Configuration>";
    // m0 to m39 hold 64 to 103 and m41 to m63 hold 105 to 127, just as in Modifier(). The gap at
    // m40 is all that is wrong.
    const std::string withoutM40 = "<Modifier>" + Elements('m', 0, 40, 64) + Elements('m', 41, 23, 64) + "</Modifier>";
    const std::string doctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE Arrays [<!ENTITY v \"42\">]>\n";
    std::string entityGroup = Group();
    // Skips the four characters of "<c0>" to reach the value, which is the single digit 0, so
    // replacing one character swaps the whole value. The position also holds for Configuration()
    // alone, because a group begins with it; the predefined entity case relies on that.
    const std::size_t valueAt = entityGroup.find("<c0>") + 4;
    const std::string withEntity = doctype + "<Arrays>" + entityGroup.replace(valueAt, 1, "&v;") + "</Arrays>";
    // Nodes are taken in groups of three, so what follows a complete group must begin another:
    // "<Extra/>" gives NoConfigurationNode. A complete first group does not rescue the file
    // either: Group(1) followed by only two nodes gives NoUsageIDNode, and the values of Group(1)
    // must not reach the image.
    return {
        {"empty file", "", LoadOutcome::CannotLoadFile},
        {"not XML", "Configuration: 1 2 3\n", LoadOutcome::CannotLoadFile},
        {"cut off", good.substr(0, good.size() / 2), LoadOutcome::CannotLoadFile},
        {"two roots", Document(Group()) + "<Arrays/>", LoadOutcome::CannotLoadFile},
        {"root with another name", Document(Group(), "Root"), LoadOutcome::NoArraysNode},
        {"root in lower case", Document(Group(), "arrays"), LoadOutcome::NoArraysNode},
        {"first node is Modifier", Document(Modifier() + UsageID()), LoadOutcome::NoConfigurationNode},
        {"node name in lower case", Document(Node("configuration", 'c') + Modifier() + UsageID()),
         LoadOutcome::NoConfigurationNode},
        // Every child of the root is a node of a group, a comment too.
        {"comment before Configuration", Document("<!-- board 1 -->" + Group()), LoadOutcome::NoConfigurationNode},
        {"fourth, differently named node", Document(Group() + "<Extra/>"), LoadOutcome::NoConfigurationNode},
        {"only Configuration", Document(Configuration()), LoadOutcome::NoModifierNode},
        {"UsageID right after Configuration", Document(Configuration() + UsageID()), LoadOutcome::NoModifierNode},
        {"UsageID missing", Document(Configuration() + Modifier()), LoadOutcome::NoUsageIDNode},
        {"second group without UsageID", Document(Group(1) + Configuration(2) + Modifier(2)),
         LoadOutcome::NoUsageIDNode},
        {"c0 to c62", Document(Node("Configuration", 'c', 63) + Modifier() + UsageID()),
         LoadOutcome::ConfigurationCount},
        {"c0 to c64", Document(Node("Configuration", 'c', 65) + Modifier() + UsageID()),
         LoadOutcome::ConfigurationCount},
        {"c1 before c0: only c0 matches", Document(outOfOrder + Modifier() + UsageID()),
         LoadOutcome::ConfigurationCount},
        {"c00 is not c0", Document(leadingZero + Modifier() + UsageID()), LoadOutcome::ConfigurationCount},
        {"empty Configuration", Document("<Configuration/>" + Modifier() + UsageID()), LoadOutcome::ConfigurationCount},
        {"Modifier without m40", Document(Configuration() + withoutM40 + UsageID()), LoadOutcome::ModifierCount},
        {"Modifier holding c elements", Document(Configuration() + Node("Modifier", 'c') + UsageID()),
         LoadOutcome::ModifierCount},
        {"u0 to u64", Document(Configuration() + Modifier() + Node("UsageID", 'u', 65)), LoadOutcome::UsageIDCount},
        // The parser would turn an entity into nothing, so c0 would be 0.
        {"an entity declared and used", withEntity, LoadOutcome::CannotLoadFile},
        {"a document type without entities", doctype + "<Arrays>" + Group() + "</Arrays>", LoadOutcome::CannotLoadFile},
        {"a predefined entity", Document(Configuration().replace(valueAt, 1, "&lt;") + Modifier() + UsageID()),
         LoadOutcome::CannotLoadFile},
    };
}

TEST(ConfigReader, FailingFileLeavesTheImageAsItWas) {
    for (const FailingCase& c : FailingCases()) {
        SCOPED_TRACE(c.what);
        ConfigImage image = Pattern();
        EXPECT_EQ(Load(c.document, image), c.outcome);
        // Compares all three arrays, since a wrong UsageID count comes to light only after two
        // good nodes; those must not have been stored already.
        EXPECT_EQ(image, Pattern());
    }
}

// ---- Files that load ----

std::string WithBreaksBetweenElements(std::string text) {
    // Breaks go only where one tag directly follows another, so a value between its tags is not
    // touched. The replacement is 8 characters long and ends in '<', and a tag name has at least
    // one character, so the next match cannot start before at + 9.
    for (std::size_t at = text.find("><"); at != std::string::npos; at = text.find("><", at + 9))
        text.replace(at, 2, ">\r\n \t  <");
    return text;
}

struct LoadingCase {
    const char* what;
    std::string document;
    ConfigImage expected;
};

std::vector<LoadingCase> LoadingCases() {
    std::string extras = Configuration(3);
    extras.insert(extras.find("<c0>"), "<x5>77</x5><!-- note -->");
    // The strangers carry 77, while Configuration(3) holds 3 to 66, so one taken for a real
    // element would be seen. C21 differs from c21 only in case.
    extras.insert(extras.find("<c20>"), "<c99>77</c99><C21>77</C21>");
    // Group(100) also runs past a byte: u63 is written as 291 and is expected as 35. A root
    // without nodes counts as loaded yet leaves the image alone, hence Pattern() in the last two
    // cases. Markup inside a comment declares nothing, so the DOCTYPE there does not lead to a
    // refusal.
    return {
        {"one group", Document(Group(3)), PatternImage(3)},
        {"CR LF, tabs and indentation between elements", WithBreaksBetweenElements(Document(Group(7))), PatternImage(7)},
        {"without declaration", "<Arrays>" + Group(9) + "</Arrays>", PatternImage(9)},
        {"x5, c99, C21 and a comment passed over", Document(extras + Modifier(3) + UsageID(3)), PatternImage(3)},
        {"markup characters in comments and processing instructions",
         "<?xml version=\"1.0\"?><?note a&b?><!-- <!DOCTYPE x> &v; --><Arrays>" + Group(4) + "</Arrays>",
         PatternImage(4)},
        {"three nodes twice: the second group wins", Document(Group(1) + Group(100)), PatternImage(100)},
        {"root without children", "<Arrays/>", Pattern()},
        {"root with white space only", "<Arrays>\r\n  \n</Arrays>\n", Pattern()},
    };
}

TEST(ConfigReader, LoadingFileReplacesTheWholeImage) {
    for (const LoadingCase& c : LoadingCases()) {
        SCOPED_TRACE(c.what);
        ConfigImage image = Pattern();
        EXPECT_EQ(Load(c.document, image), LoadOutcome::Loaded);
        EXPECT_EQ(image, c.expected);
    }
}

// Element texts are read the way numbers typed into the window are.
TEST(ConfigReader, ElementTextBecomesTheLow8BitsOfItsNumber) {
    // 300 becomes 300 - 256 = 44. Numbers beyond the int range stop at its ends before the low
    // byte is taken: 2147483648 is held at 0x7FFFFFFF and gives 255, where plain truncation would
    // give 0, and -2147483649 is held at 0x80000000 and gives 0. A numeric character reference
    // such as "&#32;" is accepted, unlike the named entities refused above.
    const std::pair<std::string, int> values[] = {
        {"256", 0},        {"300", 44},       {"-1", 255},   {" 17", 17},  {"12x", 12},
        {"", 0},           {"abc", 0},        {"+5", 5},     {"\n  5\n", 5}, {"2147483648", 255},
        {"-2147483649", 0}, {"123456789012345678901234567890", 255},
        {"<![CDATA[42]]>", 42}, {"&#32;9", 9},
    };
    std::string node = "<Configuration>";
    ConfigImage expected = PatternImage(0);
    // The table supplies the texts from c0 on; the elements after it keep their own number, as in
    // PatternImage(0). c63 is left out because it is added below in its self-closing form.
    for (std::size_t i = 0; i < kImageArraySize - 1; ++i) {
        std::string text = std::to_string(i);
        if (i < std::size(values)) {
            text = values[i].first;
            expected.Configuration[i] = static_cast<std::uint8_t>(values[i].second);
        }
        node += "<c" + std::to_string(i) + ">" + text + "</c" + std::to_string(i) + ">";
    }
    node += "<c63/></Configuration>";  // an element without any text
    expected.Configuration[63] = 0;

    ConfigImage image = Pattern();
    // Stops here on failure, as comparing the bytes of an image that was not loaded would only add
    // 64 misleading messages.
    ASSERT_EQ(Load(Document(node + Modifier() + UsageID()), image), LoadOutcome::Loaded);
    for (std::size_t i = 0; i < kImageArraySize; ++i)
        EXPECT_EQ(image.Configuration[i], expected.Configuration[i]) << "c" << i;
    // The loop names the element that is wrong; this line covers Modifier and UsageID as well.
    EXPECT_EQ(image, expected);
}

// Nesting a document deeply must not bring the program down, whether the
// document is complete or breaks off.
TEST(ConfigReader, DeeplyNestedDocumentsDoNotCrash) {
    // A closed level costs 7 characters and an open one 3, so the depth also sets the size of the
    // document.
    const auto nested = [](int depth, bool closed) {
        std::string text = "<Arrays>";
        for (int i = 0; i < depth; ++i) text += "<a>";
        if (closed) {
            for (int i = 0; i < depth; ++i) text += "</a>";
            text += "</Arrays>";
        }
        return text;
    };
    // The first two documents take 63017 and 63008 bytes, just under 64 KiB; the others take
    // 1400017 and 600008. The one with 9000 levels is well formed, so it is turned down only
    // because the root's first child is not Configuration.
    const struct {
        int depth;
        bool closed;
        LoadOutcome outcome;
    } cases[] = {
        {9000, true, LoadOutcome::NoConfigurationNode},
        {21000, false, LoadOutcome::CannotLoadFile},
        {200000, true, LoadOutcome::CannotLoadFile},
        {200000, false, LoadOutcome::CannotLoadFile},
    };
    for (const auto& c : cases) {
        ConfigImage image = Pattern();
        EXPECT_EQ(Load(nested(c.depth, c.closed), image), c.outcome) << c.depth << (c.closed ? " closed" : " open");
        EXPECT_EQ(image, Pattern());
    }
}

TEST(ConfigReader, LongCommentsDoNotStopAFileFromLoading) {
    std::string group = Group(2);
    // The comment stands inside Configuration, where comments are passed over; directly under the
    // root it would be taken for a node. With its 48 KiB the document still stays below 64 KiB.
    group.insert(group.find("<c0>"), "<!-- " + std::string(48 * 1024, 'x') + " -->\n");
    ConfigImage image;
    EXPECT_EQ(Load(Document(group), image), LoadOutcome::Loaded);
    EXPECT_EQ(image, PatternImage(2));
}

// ---- Files on disk ----

// Nothing at these paths is a configuration file.  What only one platform
// has at a path (a FIFO, a device, a pipe) is tried in that platform's file.
TEST(ConfigReader, PathsThatAreNoConfigurationFile) {
    TestFolder folder;
    // White space after the root is legal XML, so only the size can be the reason for refusing
    // this file.
    WriteWholeFile(folder.Path("too-big.xml"), Document(Group()) + std::string(64 * 1024, ' '));
    const std::string paths[] = {folder.Path("missing.xml"), folder.Root().string(), folder.Path("too-big.xml")};
    for (const std::string& path : paths) {
        ConfigImage image = Pattern();
        EXPECT_EQ(LoadConfiguration(path, image), LoadOutcome::CannotLoadFile) << path;
        EXPECT_EQ(image, Pattern()) << path;
    }
    ConfigImage image = Pattern();
    // This file can be read and parsed, so the outcome tells of its root and not of its path.
    EXPECT_EQ(LoadConfiguration(std::string(VELKOR_TEST_DATA) + "/lowercase_root.xml", image), LoadOutcome::NoArraysNode);
    EXPECT_EQ(image, Pattern());
}

// A file that grows while it is read is read to the size limit and no
// further: nested that deep, a document brings the reader down.  The writer
// starts the file afresh a hundred times and lets it grow faster than it can
// be read; a reader that trusted the size it saw first would read on.
TEST(ConfigReader, FileGrowingWhileReadIsRefused) {
    TestFolder folder;
    const std::string path = folder.Path("growing.xml");
    WriteWholeFile(path, "<Arrays>");
    std::atomic<bool> done{false};
    std::thread writer([&] {
        std::string nesting;
        // 1365 tags of 3 bytes make a chunk of 4095 bytes; 150 chunks nest 204750 levels deep in
        // about 600 KB.
        for (int i = 0; i < 1365; ++i) nesting += "<a>";
        for (int round = 0; round < 100; ++round) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            // The flushes here and below hand each piece to the system at once, so that the reader
            // can see the file at many lengths. At none of them is the root closed, so
            // CannotLoadFile is right whenever the load happens.
            out << "<Arrays>" << std::flush;
            for (int chunk = 0; chunk < 150; ++chunk)
                out.write(nesting.data(), static_cast<std::streamsize>(nesting.size())).flush();
        }
        done = true;
    });
    // Loads at least once, even if the writer has already finished.
    do {
        ConfigImage image = Pattern();
        // EXPECT and not ASSERT: leaving the test here would destroy a thread that has not been
        // joined, which ends the whole program.
        EXPECT_EQ(LoadConfiguration(path, image), LoadOutcome::CannotLoadFile);
    } while (!done);
    writer.join();
}

TEST(ConfigReader, LoadsFromAFileWhoseNameNeedsUtf8) {
    TestFolder folder;
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the "e" would become part of \x9F.
    const std::string path = folder.Path("Pult Gr\xC3\xB6\xC3\x9F" "e.xml");
    WriteWholeFile(path, Document(Group(5)));
    ConfigImage image;
    EXPECT_EQ(LoadConfiguration(path, image), LoadOutcome::Loaded);
    EXPECT_EQ(image, PatternImage(5));
}

TEST(ConfigReader, OutcomeTexts) {
    // The leading space belongs to each text.
    const std::pair<LoadOutcome, const char*> texts[] = {
        {LoadOutcome::Loaded, " Configuration file successfully loaded"},
        {LoadOutcome::CannotLoadFile, " Can't load file"},
        {LoadOutcome::NoArraysNode, " Can't find node 'Arrays' in file"},
        {LoadOutcome::NoConfigurationNode, " Can't find node 'Configuration' in file"},
        {LoadOutcome::NoModifierNode, " Can't find node 'Modifier' in file"},
        {LoadOutcome::NoUsageIDNode, " Can't find node 'UsageID' in file"},
        {LoadOutcome::ConfigurationCount, " Incorrect number of elements in node 'Configuration'"},
        {LoadOutcome::ModifierCount, " Incorrect number of elements in node 'Modifier'"},
        {LoadOutcome::UsageIDCount, " Incorrect number of elements in node 'UsageID'"},
    };
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    for (const auto& [outcome, text] : texts) EXPECT_STREQ(LoadOutcomeText(outcome), text);
}

}  // namespace
}  // namespace velkor
