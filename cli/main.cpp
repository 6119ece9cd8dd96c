#include <CLI/CLI.hpp>
#include <cstdio>
#include <wx/init.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/StandardStreams.h"
#include "cli/StrokeLines.h"
#include "cli/UsageError.h"
#include "keymap/DesktopSystem.h"
#include "keymap/NamedLayout.h"
#include "model/ProgramVersion.h"

namespace {

void AddBoardOptions(CLI::App& command, velkor::cli::BoardChoice& choice) {
    auto* serial = command.add_option("--serial", choice.serial, "The board with this serial number, as given or as list prints it");
    auto* path = command.add_option("--path", choice.path, "The board at this device path, as given or as list prints it");
    serial->excludes(path);
}

// Whether a board was named, so that `--serial ""` picks a board without one.
void NoteBoardChoice(CLI::App& command, velkor::cli::BoardChoice& choice) {
    choice.bySerial = command.get_option("--serial")->count() > 0;
    choice.byPath = command.get_option("--path")->count() > 0;
}

// The layout --layout names, if it was given; false after saying why there is none.
bool LoadTypingLayout(const CLI::Option& option, const std::string& name, std::unique_ptr<velkor::KeyboardLayout>& layout,
                      velkor::cli::TypingLayout& typing) {
    if (option.count() == 0) return true;
    std::string problem;
    layout = velkor::LoadNamedLayout(name, &problem);
    if (!layout) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return false;
    }
    typing = {layout.get(), name};
    return true;
}

// What one exit code of a command means, for the end of its --help.
struct ExitCode {
    const char* code;
    const char* meaning;
};

// A script's author reads the codes where they read the options: each
// command's --help ends with what its exit codes mean, one a code, wrapped
// to a terminal's 80 columns since CLI11 prints a footer as it is.
void SayExitStatus(CLI::App& command, std::initializer_list<ExitCode> codes) {
    constexpr std::size_t kColumns = 79;
    std::size_t width = 0;
    for (const ExitCode& code : codes) width = std::max(width, std::char_traits<char>::length(code.code));
    const std::size_t indent = 2 + width + 2;
    std::string footer = "Exit status:";
    for (const ExitCode& code : codes) {
        std::string line = "  " + std::string(code.code);
        line.resize(indent, ' ');
        std::istringstream words(code.meaning);
        for (std::string word; words >> word;) {
            if (line.size() > indent && line.size() + 1 + word.size() > kColumns) {
                footer += "\n" + line;
                line = std::string(indent, ' ');
            } else if (line.size() > indent) {
                line += ' ';
            }
            line += word;
        }
        footer += "\n" + line;
    }
    command.footer(footer);
}

constexpr ExitCode kUsageError{"2", "usage error"};
// Whatever a command prints is part of its answer: output that could not be
// written fails it.
constexpr ExitCode kFailedFile{"1", "the file does not load, or standard output can't be written"};
constexpr ExitCode kNoAnswer{"2", "no answer (a file that does not load, no board or no unique board, a failed read, "
                                  "output that can't be written), or a usage error"};

// Whether everything printed reached standard output.
bool StandardOutputArrived() {
    const bool flushed = std::fflush(stdout) == 0;
    return flushed && !std::ferror(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    velkor::cli::KeepClosedStandardStreamsClosed();  // before anything opens a file
    wxInitializer wx;  // wxBase: strings, files and the XML classes
    if (!wx) {
        std::fprintf(stderr, "Can't initialise wxWidgets\n");
        return 1;
    }

    CLI::App app{"velkor-cli: read, write, check and show encoder-board configurations"};
    app.set_version_flag("--version", std::string("velkor-cli ") + velkor::kProgramVersion);
    app.require_subcommand(1);
    // "/x" is a file, not an option, on every system.
    app.allow_windows_style_options(false);
    SayExitStatus(app, {{"0", "done"},
                        {"1", "failed; for verify and diff: the two differ"},
                        {"2", "usage error; for verify and diff also no answer"},
                        {"3", "check --strokes: a stroke may not reach the program"},
                        {"130, 143, 129", "write interrupted by SIGINT, SIGTERM or SIGHUP"}});

    std::string file;
    std::string output;
    velkor::cli::BoardChoice choice;
    int result = 0;
    // The exit code of a command that could not give its answer: 1, except
    // for the comparisons, whose 1 is the answer "differ".
    int noAnswer = 1;

    // Which strokes may not reach the program, for check and show.
    bool strokes = false;
    bool strokesJson = false;
    std::string systemName;
    velkor::cli::StrokeOptions strokeOptions;
    strokeOptions.systems = velkor::DesktopSystem();
    const auto addSystemOption = [&](CLI::App& command, CLI::Option* strokesFlag) {
        command.add_option("--system", systemName, "Heed the desktop strokes of linux, windows or all (default: this system)")
            ->check(CLI::IsMember({"linux", "windows", "all"}))
            ->needs(strokesFlag);
    };
    // check --strokes answers 3 when findings are left: output lost is no answer either.
    int answeredWithFindings = -1;

    auto* check = app.add_subcommand("check", "Tell whether a configuration file loads, or which strokes may not reach the program");
    check->add_option("FILE", file, "Configuration file")->required();
    auto* checkStrokes = check->add_flag("--strokes", strokes, "List the strokes that may not reach the program, and why");
    addSystemOption(*check, checkStrokes);
    check->add_flag("--json", strokesJson, "With --strokes: every finding as one JSON document")->needs(checkStrokes);
    SayExitStatus(*check, {{"0", "the file loads; with --strokes: no finding is left"},
                           {"1", "it does not, or standard output can't be written"},
                           kUsageError,
                           {"3", "with --strokes: a finding is left that was not dismissed"}});

    auto* dump = app.add_subcommand("dump", "Print a configuration file's 192 bytes");
    dump->add_option("FILE", file, "Configuration file")->required();
    SayExitStatus(*dump, {{"0", "done"}, kFailedFile, kUsageError});
    dump->callback([&] { result = velkor::cli::Dump(file); });

    // Keys are named as on a UK keyboard; --layout adds what each types in another layout.
    std::string layoutName;
    std::unique_ptr<velkor::KeyboardLayout> layout;
    velkor::cli::TypingLayout typing;
    const char* const layoutHelp = "Also name each key with what it types in this keyboard layout (de, fr, us, de(neo), ...)";
    // A layout that cannot be used is a usage error, like a misspelt option.
    const int noLayout = 2;
    // --json: one JSON document instead of lines, for scripts.
    bool json = false;
    const char* const jsonHelp = "Print one JSON document instead of lines (see man velkor-cli)";

    auto* checkLayout = check->add_option("--layout", layoutName,
                                          "With --strokes: take Ctrl+Alt as AltGr in this keyboard layout (de, fr, ...)")
                            ->needs(checkStrokes);
    check->callback([&] {
        if (!strokes) {
            result = velkor::cli::Check(file);
            return;
        }
        if (!systemName.empty()) velkor::cli::ParseSystems(systemName, strokeOptions.systems);
        if (!LoadTypingLayout(*checkLayout, layoutName, layout, strokeOptions.layout)) {
            result = noLayout;
            return;
        }
        result = velkor::cli::CheckStrokeFindings(file, strokeOptions, strokesJson);
        answeredWithFindings = velkor::cli::kFindingsLeft;
    });

    auto* show = app.add_subcommand("show", "Describe a configuration file for a person");
    show->add_option("FILE", file, "Configuration file")->required();
    auto* showLayout = show->add_option("--layout", layoutName, layoutHelp);
    show->add_flag("--json", json, jsonHelp);
    auto* showStrokes = show->add_flag("--strokes", strokes, "Mark each slot whose stroke may not reach the program, and why");
    addSystemOption(*show, showStrokes);
    SayExitStatus(*show, {{"0", "done"}, kFailedFile, {"2", "usage error, also a layout that can't be used"}});
    show->callback([&] {
        if (!LoadTypingLayout(*showLayout, layoutName, layout, typing)) {
            result = noLayout;
            return;
        }
        if (!systemName.empty()) velkor::cli::ParseSystems(systemName, strokeOptions.systems);
        strokeOptions.layout = typing;
        result = json ? velkor::cli::ShowJson(file, typing) : velkor::cli::Show(file, typing, strokes ? &strokeOptions : nullptr);
    });

    std::string target;
    std::string text;
    auto* note = app.add_subcommand("note", "Print or set a configuration file's title, an input's name or a slot's note");
    note->add_option("FILE", file, "Configuration file")->required();
    note->add_option("TARGET", target, "title, slot:N (1 to 64), module:N (1 to 8) or switch:N (17 to 32)")->required();
    auto* noteText = note->add_option("TEXT", text, "The new text, at most 64 characters (\"\" clears it); without it, print the text");
    SayExitStatus(*note, {{"0", "done"},
                          {"1", "the file does not load, holds no configuration or can't be written, or standard output "
                                "can't be written"},
                          {"2", "usage error, also an unknown TARGET or a TEXT too long or with a control character"}});
    note->callback([&] { result = velkor::cli::Note(file, target, noteText->count() > 0 ? &text : nullptr); });

    auto* list = app.add_subcommand("list", "List the attached boards: serial number, tab, path");
    SayExitStatus(*list, {{"0", "done, also when no board is attached"},
                           {"1", "the boards can't be listed, one would not open, or standard output can't be written"},
                           kUsageError});
    list->add_flag("--json", json, jsonHelp);
    list->callback([&] { result = json ? velkor::cli::ListJson() : velkor::cli::List(); });

    auto* read = app.add_subcommand("read", "Read a board's configuration into a file");
    AddBoardOptions(*read, choice);
    read->add_option("-o,--output", output, "Write to this file instead of standard output");
    SayExitStatus(*read, {{"0", "done"},
                           {"1", "no board or no unique board, no access, a refused transfer, or a file or standard "
                                 "output that can't be written"},
                           kUsageError});
    read->callback([&] {
        NoteBoardChoice(*read, choice);
        result = velkor::cli::Read(choice, output);
    });

    velkor::cli::WriteOptions writeOptions;
    auto* write = app.add_subcommand("write", "Write a configuration file to a board, backed up first and read back");
    write->add_option("FILE", file, "Configuration file")->required();
    AddBoardOptions(*write, choice);
    auto* all = write->add_flag("--all", writeOptions.all, "Write to every attached board, one result line each");
    all->excludes("--serial")->excludes("--path");
    bool noVerify = false;
    bool noBackup = false;
    write->add_flag("--no-verify", noVerify, "Don't read the configuration back to check it");
    write->add_flag("--no-backup", noBackup, "Don't back up the board's configuration first");
    SayExitStatus(*write, {{"0", "written, and read back alike unless --no-verify (with --all: every board)"},
                            {"1", "a file that does not load or holds no configuration, no board or no unique board, "
                                  "no access, a failed backup, or a write refused or not read back alike"},
                            kUsageError,
                            {"130, 143, 129", "interrupted by SIGINT, SIGTERM or SIGHUP, after finishing the board in hand"}});
    write->callback([&] {
        NoteBoardChoice(*write, choice);
        writeOptions.verify = !noVerify;
        writeOptions.backup = !noBackup;
        result = velkor::cli::Write(file, choice, writeOptions);
    });

    auto* verify = app.add_subcommand("verify", "Tell whether a board holds a configuration file");
    verify->add_option("FILE", file, "Configuration file")->required();
    AddBoardOptions(*verify, choice);
    SayExitStatus(*verify, {{"0", "the board holds the file"}, {"1", "it holds something else"}, kNoAnswer});
    verify->callback([&] {
        NoteBoardChoice(*verify, choice);
        result = velkor::cli::Verify(file, choice);
        noAnswer = 2;
    });

    std::string second;
    auto* diff = app.add_subcommand("diff", "Show how two configurations differ (files, or board:SERIAL, or board:)");
    diff->add_option("A", file, "Configuration file, board:SERIAL, or board: for the only board")->required();
    diff->add_option("B", second, "Configuration file, board:SERIAL, or board: for the only board")->required();
    auto* diffLayout = diff->add_option("--layout", layoutName, layoutHelp);
    diff->add_flag("--json", json, jsonHelp);
    // Titles, names and notes are listed but make no difference to the code.
    SayExitStatus(*diff, {{"0", "the same bytes (titles, names and notes are listed, but not counted)"}, {"1", "they differ"}, kNoAnswer});
    diff->callback([&] {
        noAnswer = 2;
        if (!LoadTypingLayout(*diffLayout, layoutName, layout, typing)) {
            result = noLayout;
            return;
        }
        result = json ? velkor::cli::DiffJson(file, second, typing) : velkor::cli::Diff(file, second, typing);
    });

    velkor::cli::SheetRequest sheetRequest;
    auto* sheet = app.add_subcommand("sheet", "Make a sheet to print, labels for the panel, or spreadsheet rows of a configuration");
    sheet->add_option("FILE", file, "Configuration file, board:SERIAL, or board: for the only board")->required();
    sheet->add_option("--format", sheetRequest.format, "html (a sheet to print, the default), svg (a label strip) or csv")
        ->check(CLI::IsMember({"html", "svg", "csv"}));
    sheet->add_option("--paper", sheetRequest.paper, "The paper to print on: a4 (the default) or letter")
        ->check(CLI::IsMember({"a4", "letter"}, CLI::ignore_case));
    sheet->add_option("--label", sheetRequest.label, "The size of one label in millimetres, WIDTHxHEIGHT (default 30x12)");
    auto* sheetLayout = sheet->add_option("--layout", layoutName, layoutHelp);
    sheet->add_option("-o,--output", sheetRequest.output, "Write to this file instead of standard output");
    SayExitStatus(*sheet, {{"0", "written"},
                           {"1", "the file or the board can't be read, or the output can't be written"},
                           {"2", "usage error, also a layout that can't be used or a label that does not fit the paper"}});
    sheet->callback([&] {
        result = LoadTypingLayout(*sheetLayout, layoutName, layout, typing) ? velkor::cli::Sheet(file, sheetRequest, typing)
                                                                             : noLayout;
    });

    bool once = false;
    auto* watch = app.add_subcommand("watch", "Print a line for each board plugged in or pulled out, until interrupted");
    watch->add_flag("--once", once, "End after the first board plugged in");
    SayExitStatus(*watch, {{"0", "interrupted, or with --once a board plugged in"},
                            {"1", "the boards can't be watched, or standard output can't be written"},
                            kUsageError});
    watch->callback([&] { result = velkor::cli::Watch(once); });

    std::string backupSerial;
    auto* backups = app.add_subcommand("backups", "List the configurations kept before each write, newest first");
    auto* backupSerialOption = backups->add_option("--serial", backupSerial, "Only this board's backups");
    backups->add_flag("--json", json, jsonHelp);
    SayExitStatus(*backups, {{"0", "done, also when there are none"}, {"1", "standard output can't be written"}, kUsageError});
    backups->callback([&] {
        const bool bySerial = backupSerialOption->count() > 0;
        result = json ? velkor::cli::BackupsJson(backupSerial, bySerial) : velkor::cli::Backups(backupSerial, bySerial);
    });

    std::vector<std::string> arguments = velkor::cli::Utf8Arguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    velkor::cli::UseBinaryStandardOutput();
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& e) {
        // Help and version are successful requests; every other parse error
        // is a usage error, said in two lines: the whole usage would only
        // bury what is wrong.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
        std::fputs(velkor::cli::UsageErrorText(app, e).c_str(), stderr);
        return 2;
    }
    // An answer whose output never arrived (a full disk, a closed pipe) is no
    // answer.  A command that could not answer has said why already.
    if (!StandardOutputArrived() && (result < noAnswer || result == answeredWithFindings)) {
        std::fprintf(stderr, "%s\n", velkor::cli::kCannotWriteOutputText);
        result = noAnswer;
    }
    return result;
}
