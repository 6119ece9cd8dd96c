// sheet: a configuration from a file or a board, with the names and notes
// that go with it, as a sheet to print, a label strip or spreadsheet rows.
// In English, as velkor-cli speaks; the window makes the same sheets in its
// own language.

#include <wx/datetime.h>
#include <wx/filename.h>

#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/EscapedField.h"
#include "cli/FileLoad.h"
#include "file/AtomicFile.h"
#include "file/ConfigFile.h"
#include "sheet/CsvSheet.h"
#include "sheet/HtmlSheet.h"
#include "sheet/LabelStrip.h"
#include "sheet/Paper.h"
#include "sheet/Sheet.h"

namespace velkor::cli {
namespace {

constexpr const char* kBoardPrefix = "board:";
// As the window says it after a Read of such a board.
// A file's configuration with its names, dated when it was last changed.
bool LoadFile(const std::string& file, AnnotatedImage& configuration, sheet::SheetSource& source) {
    std::string reason;
    const LoadOutcome outcome = LoadConfiguration(file, configuration.image, nullptr, &reason, &configuration.notes);
    if (outcome != LoadOutcome::Loaded) {
        std::fprintf(stderr, "%s\n", LoadFailureText(outcome, file, reason, EscapePath(file) + ": ").c_str());
        return false;
    }
    const wxFileName name(wxString::FromUTF8(file));
    source.file = name.GetFullName().utf8_string();
    const wxDateTime changed = name.GetModificationTime();
    if (changed.IsValid()) source.date = changed.FormatISODate().utf8_string();
    return true;
}

// "board:SERIAL" or "board:" for the only board, with the names remembered
// for what it holds, dated today.
bool LoadBoard(const std::string& operand, AnnotatedImage& configuration, sheet::SheetSource& source) {
    BoardChoice choice;
    choice.serial = operand.substr(std::char_traits<char>::length(kBoardPrefix));
    choice.bySerial = !choice.serial.empty();
    // Says, as read does, when the names kept are not for what the board holds.
    if (!FetchChosenBoard(choice, configuration.image, &configuration.notes, &source.serial)) return false;
    source.date = wxDateTime::Now().FormatISODate().utf8_string();
    return true;
}

sheet::SheetWords WordsFor(const TypingLayout& typing) {
    sheet::SheetWords words = sheet::EnglishSheetWords();
    if (typing.layout) {
        words.typedHere = [layout = typing.layout](std::uint8_t usage, std::uint8_t modifiers) {
            return TypedOtherThanLabel(*layout, usage, modifiers).value_or(std::string());
        };
        words.layoutName = typing.name;
    }
    return words;
}

int UsageError(const std::string& what) {
    std::fprintf(stderr, "velkor-cli sheet: %s\nsee velkor-cli sheet --help\n", what.c_str());
    return 2;
}

}  // namespace

int Sheet(const std::string& operand, const SheetRequest& request, const TypingLayout& typing) {
    // The command line has checked the names already.
    const sheet::Paper paper = sheet::PaperNamed(request.paper).value_or(sheet::kA4);
    sheet::LabelSize label;
    if (!request.label.empty()) {
        const auto asked = sheet::ParseLabelSize(request.label);
        if (!asked) return UsageError("--label wants WIDTHxHEIGHT in millimetres, such as 30x12");
        label = *asked;
    }
    if (const std::string problem = sheet::LabelSizeProblem(label, paper); !problem.empty())
        return UsageError("--label " + EscapeField(request.label) + ": " + problem);

    AnnotatedImage configuration;
    sheet::SheetSource source;
    const bool fromBoard = operand.rfind(kBoardPrefix, 0) == 0;
    if (!(fromBoard ? LoadBoard(operand, configuration, source) : LoadFile(operand, configuration, source))) return 1;

    const sheet::Sheet made = sheet::MakeSheet(configuration, source, WordsFor(typing));
    std::string text;
    if (request.format == "svg")
        text = sheet::LabelStrip(made, label, paper);
    else if (request.format == "csv")
        text = sheet::CsvSheet(configuration);
    else
        text = sheet::HtmlSheet(made, paper);

    if (request.output.empty()) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "%s\n", kCannotWriteOutputText);
            return 1;
        }
        return 0;
    }
    if (const SaveResult saved = WriteFileAtomically(request.output, text); !saved) {
        std::fprintf(stderr, "Can't write file %s (%s)\n", EscapePath(request.output).c_str(), saved.reason.c_str());
        return 1;
    }
    return 0;
}

}  // namespace velkor::cli
