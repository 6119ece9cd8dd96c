#include <CLI/CLI.hpp>
#include <wx/init.h>

#include "cli/Commands.h"

namespace {

void AddBoardOptions(CLI::App& command, velkor::cli::BoardChoice& choice) {
    auto* serial = command.add_option("--serial", choice.serial, "The board with this serial number");
    auto* path = command.add_option("--path", choice.path, "The board at this device path");
    serial->excludes(path);
}

// Whether a board was named, so that `--serial ""` picks a board without one.
void NoteBoardChoice(CLI::App& command, velkor::cli::BoardChoice& choice) {
    choice.bySerial = command.get_option("--serial")->count() > 0;
    choice.byPath = command.get_option("--path")->count() > 0;
}

}  // namespace

int main(int argc, char** argv) {
    wxInitializer wx;  // wxBase: strings, files and the XML classes
    if (!wx) {
        std::fprintf(stderr, "Can't initialise wxWidgets\n");
        return 1;
    }

    CLI::App app{"velkor-cli: read, write, check and show encoder-board configurations"};
    app.set_version_flag("--version", std::string("velkor-cli ") + VELKOR_VERSION);
    app.failure_message(CLI::FailureMessage::help);  // a usage error shows the usage, not just a hint
    app.require_subcommand(1);

    std::string file;
    std::string output;
    velkor::cli::BoardChoice choice;
    int result = 0;

    auto* check = app.add_subcommand("check", "Tell whether a configuration file loads");
    check->add_option("FILE", file, "Configuration file")->required();
    check->callback([&] { result = velkor::cli::Check(file); });

    auto* dump = app.add_subcommand("dump", "Print a configuration file's 192 bytes");
    dump->add_option("FILE", file, "Configuration file")->required();
    dump->callback([&] { result = velkor::cli::Dump(file); });

    auto* show = app.add_subcommand("show", "Describe a configuration file for a person");
    show->add_option("FILE", file, "Configuration file")->required();
    show->callback([&] { result = velkor::cli::Show(file); });

    auto* list = app.add_subcommand("list", "List the attached boards: serial number, tab, path");
    list->callback([&] { result = velkor::cli::List(); });

    auto* read = app.add_subcommand("read", "Read a board's configuration into a file");
    AddBoardOptions(*read, choice);
    read->add_option("-o,--output", output, "Write to this file instead of standard output");
    read->callback([&] {
        NoteBoardChoice(*read, choice);
        result = velkor::cli::Read(choice, output);
    });

    auto* write = app.add_subcommand("write", "Write a configuration file to a board");
    write->add_option("FILE", file, "Configuration file")->required();
    AddBoardOptions(*write, choice);
    write->callback([&] {
        NoteBoardChoice(*write, choice);
        result = velkor::cli::Write(file, choice);
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        // Help and version are successful requests; every other parse error is a usage error.
        return code == 0 ? 0 : 2;
    }
    return result;
}
