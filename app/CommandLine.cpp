#include "app/CommandLine.h"

#include <string>

#include "model/ProgramVersion.h"

namespace velkor {
namespace {

// Laid out as velkor-cli's help is, so the two read alike.
constexpr const char* kHelpText =
    "velkor: the window to read, edit and write encoder-board configurations\n"
    "Usage: velkor [OPTIONS]\n"
    "\n"
    "Options:\n"
    "  -h,--help                   Print this help message and exit\n"
    "  --version                   Display program version information and exit\n"
    "\n"
    "Environment:\n"
    "  VELKOR_SIMULATOR            A folder whose *.xml files are simulated boards, used instead of USB\n"
    "\n"
    "For scripts, backups and cloning one configuration onto many boards: velkor-cli --help\n";

CommandLineAnswer UsageError(const std::string& what) { return {2, "", "velkor: " + what + " (see velkor --help)\n"}; }

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& arguments) {
    // The first argument decides, as it does for velkor-cli: "--help --bogus"
    // is a request for help.  The window itself takes no arguments at all.
    if (arguments.size() <= 1) return std::nullopt;
    const std::string& first = arguments[1];
    if (first == "--help" || first == "-h") return CommandLineAnswer{0, kHelpText, ""};
    if (first == "--version") return CommandLineAnswer{0, std::string("velkor ") + kProgramVersion + "\n", ""};
    if (first.size() > 1 && first.front() == '-') return UsageError("unknown option '" + first + "'");
    return UsageError("takes no arguments, but was given '" + first + "'");
}

}  // namespace velkor
