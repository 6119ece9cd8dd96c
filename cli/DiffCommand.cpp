// diff: two configurations, each from a file or a board, compared as a
// person reads them.

#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/Description.h"
#include "cli/EscapedField.h"
#include "cli/FileLoad.h"
#include "file/ConfigFile.h"

namespace velkor::cli {
namespace {

constexpr const char* kBoardPrefix = "board:";

struct Source {
    ConfigImage image;
    bool fromBoard = false;
};

// "board:SERIAL", "board:" for the only board, anything else a file.
bool LoadSource(const std::string& operand, Source& source) {
    if (operand.rfind(kBoardPrefix, 0) != 0) {
        return LoadCommandFile(operand, source.image, nullptr, EscapePath(operand) + ": ") == LoadOutcome::Loaded;
    }
    source.fromBoard = true;
    BoardChoice choice;
    choice.serial = operand.substr(std::char_traits<char>::length(kBoardPrefix));
    choice.bySerial = !choice.serial.empty();
    return FetchChosenBoard(choice, source.image);
}

}  // namespace

int Diff(const std::string& first, const std::string& second, const TypingLayout& typing) {
    Source a;
    Source b;
    if (!LoadSource(first, a) || !LoadSource(second, b)) return 2;
    // A board stores no configuration bytes past 47: against a board they say nothing.
    const bool boardBytesOnly = a.fromBoard || b.fromBoard;
    const auto before = DescribeItems(a.image, boardBytesOnly, typing);
    const auto after = DescribeItems(b.image, boardBytesOnly, typing);
    bool differ = false;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        const DescribedItem& x = before[i];
        const DescribedItem& y = after[i];
        if (x.stored == y.stored) continue;
        differ = true;
        if (x.text != y.text) {
            std::printf("%s: %s -> %s\n", x.name.c_str(), x.text.c_str(), y.text.c_str());
        } else {  // reads alike, stored otherwise: say how
            std::printf("%s: %s (stored as %s) -> %s (stored as %s)\n", x.name.c_str(), x.text.c_str(),
                        x.stored.c_str(), y.text.c_str(), y.stored.c_str());
        }
    }
    return differ ? 1 : 0;
}

}  // namespace velkor::cli
