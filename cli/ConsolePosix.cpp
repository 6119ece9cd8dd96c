#include "cli/Console.h"

namespace velkor::cli {

// Arguments are bytes here, and file names are whatever bytes they are.
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void UseBinaryStandardOutput() {}

}  // namespace velkor::cli
