// Writes the fuzzer's seed corpus into the folder given as argument: files as
// the writer makes them, and variants with each kind of fault the reader
// reports, so that fuzzing starts next to every branch of the reader.
#include <wx/init.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "file/ConfigFile.h"

namespace {

using velkor::ConfigImage;
using velkor::kImageArraySize;

ConfigImage EveryByteValue(int shift) {
    ConfigImage image;
    for (std::size_t i = 0; i < kImageArraySize; ++i) {
        image.Configuration[i] = static_cast<std::uint8_t>(i + static_cast<std::size_t>(shift));
        image.Modifier[i] = static_cast<std::uint8_t>(255 - i);
        image.UsageID[i] = static_cast<std::uint8_t>(i * 3 + 1);
    }
    return image;
}

ConfigImage TypicalBoard() {
    ConfigImage image;
    const std::uint8_t functions[] = {1, 2, 4, 8, 16, 32, 0, 3};
    for (std::size_t m = 0; m < 8; ++m) {
        image.Configuration[m] = functions[m];
        image.Configuration[32 + m] = static_cast<std::uint8_t>(m + 1);
    }
    for (std::size_t k = 16; k < 32; ++k) image.Configuration[k] = k % 3 == 0 ? 16 : k % 3 == 1 ? 32 : 0;
    image.Configuration[40] = 10;
    image.Configuration[41] = 5;
    image.Configuration[46] = 15;
    image.Configuration[47] = 3;
    for (std::size_t s = 0; s < kImageArraySize; ++s) {
        image.Modifier[s] = static_cast<std::uint8_t>(s % 8);
        image.UsageID[s] = static_cast<std::uint8_t>(0x04 + s);
    }
    return image;
}

// text with the first occurrence of from replaced by to (unchanged if absent).
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The text between the root's tags.
std::string Body(const std::string& document) {
    const std::size_t start = document.find("<Arrays>") + 8;
    return document.substr(start, document.find("</Arrays>") - start);
}

std::string Without(const std::string& text, const std::string& startTag, const std::string& endTag) {
    const std::size_t start = text.find(startTag);
    const std::size_t end = text.find(endTag, start);
    if (start == std::string::npos || end == std::string::npos) return text;
    return text.substr(0, start) + text.substr(end + endTag.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    wxInitializer wx;
    if (!wx) return 1;

    const std::string typical = velkor::ConfigurationDocument(TypicalBoard());
    const std::string declaration = typical.substr(0, typical.find("<Arrays>"));
    const std::vector<std::pair<std::string, std::string>> seeds = {
        {"zero", velkor::ConfigurationDocument(ConfigImage{})},
        {"typical", typical},
        {"every-byte-0", velkor::ConfigurationDocument(EveryByteValue(0))},
        {"every-byte-192", velkor::ConfigurationDocument(EveryByteValue(192))},
        {"crlf", ReplaceAll(typical, "\n", "\r\n")},
        {"one-line", ReplaceAll(ReplaceAll(typical, "\n", ""), "  ", "")},
        {"twice", declaration + "<Arrays>" + Body(typical) + Body(typical) + "</Arrays>\n"},
        {"empty-root", declaration + "<Arrays/>\n"},
        {"extra-elements", Replace(Replace(typical, "<c0>", "<x5>1</x5><!-- x --><c0>"), "<c20>", "<c99>2</c99><c20>")},
        {"odd-values", Replace(Replace(Replace(Replace(typical, "<c0>1<", "<c0> 17<"), "<c1>2<", "<c1>-1<"), "<c40>10<", "<c40>300x<"),
                               "<c41>5<", "<c41>123456789012345678901234567890<")},
        {"cdata", Replace(typical, "<u0>4<", "<u0><![CDATA[4]]><")},
        {"truncated", typical.substr(0, typical.size() / 2)},
        {"lower-case-root", ReplaceAll(typical, "Arrays>", "arrays>")},
        {"modifier-first", declaration + "<Arrays>" + Without(Body(typical), "<Configuration>", "</Configuration>") + "</Arrays>\n"},
        {"no-usageid", Without(typical, "<UsageID>", "</UsageID>")},
        {"fourth-node", Replace(typical, "</Arrays>", "<Extra/></Arrays>")},
        {"modifier-63", Without(typical, "<m63>", "</m63>")},
        {"configuration-65", Replace(typical, "</Configuration>", "<c64>9</c64></Configuration>")},
        {"out-of-order", Replace(Replace(Replace(typical, "<c0>1</c0>", "<cX>1</cX>"), "<c1>2</c1>", "<c0>2</c0>"), "<cX>1</cX>", "<c1>1</c1>")},
        {"not-xml", "Configuration: 1 2 4 8\n"},
    };

    for (const auto& [name, contents] : seeds) {
        const std::string path = std::string(argv[1]) + "/" + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << contents;
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
