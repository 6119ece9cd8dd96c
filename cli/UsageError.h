// What velkor-cli says of a command line it cannot take: one line that says
// what is wrong, in the words of its own help, and one that says where the
// help is.
#pragma once

#include <string>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace velkor::cli {

// The two lines (each ending in a line feed) for error, which parsing app
// threw: "velkor-cli show: --layout needs a layout name\nsee velkor-cli show --help\n".
std::string UsageErrorText(const CLI::App& app, const CLI::ParseError& error);

// The same two lines for what a command itself finds wrong with the
// arguments it was given: "velkor-cli note: unknown target \"x\" (...)\n
// see velkor-cli note --help\n".
std::string CommandUsageText(const std::string& command, const std::string& what);

}  // namespace velkor::cli
