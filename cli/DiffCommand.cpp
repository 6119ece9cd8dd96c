// diff: two configurations, each from a file or a board, compared as a
// person reads them.  The title, names and notes are compared too, but only
// the bytes decide the exit code: scripts ask whether two configurations
// make a board do the same.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Description.h"
#include "cli/EscapedField.h"
#include "cli/FileLoad.h"
#include "cli/JsonWriter.h"
#include "file/ConfigFile.h"

namespace velkor::cli {
namespace {

constexpr const char* kBoardPrefix = "board:";

struct Source {
    ConfigImage image;
    Annotations notes;  // a board's: those remembered for what it holds
    bool fromBoard = false;
};

// "board:SERIAL", "board:" for the only board, anything else a file.
bool LoadSource(const std::string& operand, Source& source) {
    if (operand.rfind(kBoardPrefix, 0) != 0) {
        return LoadCommandFile(operand, source.image, nullptr, EscapePath(operand) + ": ", &source.notes) ==
               LoadOutcome::Loaded;
    }
    source.fromBoard = true;
    BoardChoice choice;
    choice.serial = operand.substr(std::char_traits<char>::length(kBoardPrefix));
    choice.bySerial = !choice.serial.empty();
    return FetchChosenBoard(choice, source.image, &source.notes);
}

struct Comparison {
    std::vector<std::pair<DescribedItem, DescribedItem>> bytes;  // items stored otherwise
    std::vector<std::pair<DescribedName, DescribedName>> names;  // texts that differ
};

// What differs between the two; false after saying why one could not be had.
bool Compare(const std::string& first, const std::string& second, const TypingLayout& typing, Comparison& comparison) {
    Source a;
    Source b;
    if (!LoadSource(first, a) || !LoadSource(second, b)) return false;
    // A board stores no configuration bytes past 47: against a board they say nothing.
    const bool boardBytesOnly = a.fromBoard || b.fromBoard;
    const auto before = DescribeItems(a.image, boardBytesOnly, typing);
    const auto after = DescribeItems(b.image, boardBytesOnly, typing);
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i].stored != after[i].stored) comparison.bytes.emplace_back(before[i], after[i]);
    const auto namesBefore = DescribeNames(a.notes);
    const auto namesAfter = DescribeNames(b.notes);
    for (std::size_t i = 0; i < namesBefore.size(); ++i)
        if (namesBefore[i].text != namesAfter[i].text) comparison.names.emplace_back(namesBefore[i], namesAfter[i]);
    return true;
}

// A name or note in a line: quoted, so that " -> " in it cannot be taken for the arrow.
std::string NameText(const std::string& text) { return text.empty() ? "(none)" : QuotedField(text); }

}  // namespace

int Diff(const std::string& first, const std::string& second, const TypingLayout& typing) {
    Comparison comparison;
    if (!Compare(first, second, typing, comparison)) return 2;
    for (const auto& [x, y] : comparison.bytes) {
        if (x.text != y.text) {
            std::printf("%s: %s -> %s\n", x.name.c_str(), x.text.c_str(), y.text.c_str());
        } else {  // reads alike, stored otherwise: say how
            std::printf("%s: %s (stored as %s) -> %s (stored as %s)\n", x.name.c_str(), x.text.c_str(),
                        x.stored.c_str(), y.text.c_str(), y.stored.c_str());
        }
    }
    for (const auto& [x, y] : comparison.names)
        std::printf("%s: %s -> %s\n", x.name.c_str(), NameText(x.text).c_str(), NameText(y.text).c_str());
    return comparison.bytes.empty() ? 0 : 1;
}

int DiffJson(const std::string& first, const std::string& second, const TypingLayout& typing) {
    Comparison comparison;
    if (!Compare(first, second, typing, comparison)) return 2;
    JsonWriter json;
    json.BeginObject();
    json.Key("differ").Bool(!comparison.bytes.empty());
    json.Key("differences").BeginArray();
    for (const auto& [x, y] : comparison.bytes) {
        json.BeginObject();
        json.Key("item").String(x.name);
        json.Key("before").String(x.text);
        json.Key("after").String(y.text);
        json.Key("before_stored").String(x.stored);
        json.Key("after_stored").String(y.stored);
        json.EndObject();
    }
    json.EndArray();
    json.Key("names").BeginArray();
    for (const auto& [x, y] : comparison.names) {
        json.BeginObject();
        json.Key("item").String(x.name);
        json.Key("target").String(x.target);
        json.Key("before").String(x.text);
        json.Key("after").String(y.text);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.Print();
    return comparison.bytes.empty() ? 0 : 1;
}

}  // namespace velkor::cli
