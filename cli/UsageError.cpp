#include "cli/UsageError.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <utility>
#include <vector>

#include "cli/EscapedField.h"

namespace velkor::cli {
namespace {

constexpr const char* kProgram = "velkor-cli";

// What each option that takes a value wants, as its error says it.
constexpr std::pair<const char*, const char*> kOptionValues[] = {
    {"--layout", "a layout name"},
    {"--serial", "a serial number"},
    {"--path", "a device path"},
    {"--output", "a file name"},
    {"--format", "html, svg or csv"},
    {"--paper", "a4 or letter"},
    {"--label", "a size such as 30x12"},
};

// Escaped as list prints names: whatever was typed, it stays on its line and
// reaches the terminal as no control sequence.
std::string Quoted(const std::string& text) { return "\"" + EscapeField(text) + "\""; }

bool LooksLikeOption(const std::string& argument) { return argument.size() > 1 && argument.front() == '-'; }

// The command the error is about: the last one named, or none (nullptr).
const CLI::App* NamedCommand(const CLI::App& app) {
    const std::vector<CLI::App*> named = app.get_subcommands();
    return named.empty() ? nullptr : named.back();
}

// What was left over that neither the program nor the command takes.
std::string LeftOverText(const std::string& argument, bool command) {
    if (LooksLikeOption(argument)) return "unknown option " + Quoted(argument);
    return (command ? "unexpected argument " : "unknown command ") + Quoted(argument);
}

// An option given without its value; parsing names it before a colon
// ("--layout: 1 required TEXT missing").
std::string MissingValueText(const CLI::App& command, const std::string& message) {
    const std::string name = message.substr(0, message.find(':'));
    const CLI::Option* option = command.get_option_no_throw(name);
    if (!option) return message;
    const std::string shown = option->get_name();
    const auto* known = std::find_if(std::begin(kOptionValues), std::end(kOptionValues),
                                     [&shown](const auto& entry) { return shown == entry.first; });
    return shown + " needs " + (known != std::end(kOptionValues) ? known->second : "a value");
}

// The first argument the command needs and was not given.
std::string MissingArgumentText(const CLI::App& command, const std::string& message) {
    for (const CLI::Option* option : command.get_options())
        if (option->get_positional() && option->get_required() && option->count() == 0)
            return option->get_name(true) + " is missing";
    return message;
}

// Two options given together that exclude each other.
std::string ExcludedText(const CLI::App& command, const std::string& message) {
    for (const CLI::Option* option : command.get_options()) {
        if (option->count() == 0) continue;
        for (const CLI::Option* other : option->get_excludes())
            if (other->count() > 0) return option->get_name() + " and " + other->get_name() + " can't be used together";
    }
    return message;
}

std::string Lines(const std::string& who, const std::string& what) { return who + ": " + what + "\nsee " + who + " --help\n"; }

std::string Lines(const CLI::App* command, const std::string& what) {
    return Lines(command ? std::string(kProgram) + " " + command->get_name() : std::string(kProgram), what);
}

}  // namespace

std::string UsageErrorText(const CLI::App& app, const CLI::ParseError& error) {
    const CLI::App* command = NamedCommand(app);
    const std::string message = error.what();
    // Left over on the program's own line (before any command) or on the command's.
    if (const std::vector<std::string> extra = app.remaining(false); !extra.empty())
        return Lines(nullptr, LeftOverText(extra.front(), false));
    if (!command) return Lines(nullptr, "a command is needed");
    if (const std::vector<std::string> extra = command->remaining(false); !extra.empty())
        return Lines(command, LeftOverText(extra.front(), true));
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return Lines(command, MissingValueText(*command, message));
    if (dynamic_cast<const CLI::RequiredError*>(&error)) return Lines(command, MissingArgumentText(*command, message));
    if (dynamic_cast<const CLI::ExcludesError*>(&error)) return Lines(command, ExcludedText(*command, message));
    return Lines(command, message);
}

std::string CommandUsageText(const std::string& command, const std::string& what) {
    return Lines(std::string(kProgram) + " " + command, what);
}

}  // namespace velkor::cli
