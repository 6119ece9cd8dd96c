// What velkor answers from its command line alone, before the toolkit
// starts: --help and --version work where no display is (a terminal over
// ssh, a packaging check), and a mistyped option is told, not ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkor {

struct CommandLineAnswer {
    int exitCode = 0;
    std::string standardOutput;
    std::string standardError;
};

// The answer, or nothing when the window is to start.  arguments[0] is the
// program as it was started, the rest what followed it.
std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& arguments);

}  // namespace velkor
