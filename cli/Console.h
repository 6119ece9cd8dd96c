// What differs between systems in how a command-line program talks to its
// caller: one file per platform (ConsolePosix.cpp, ConsoleWindows.cpp).
#pragma once

#include <string>
#include <vector>

namespace velkor::cli {

// The program's arguments as UTF-8, argv[0] first.  Windows hands main() its
// arguments in the ANSI code page, which cannot hold every file name; the
// wide command line can.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output carries configuration files byte for byte: no line-end
// translation.
void UseBinaryStandardOutput();

}  // namespace velkor::cli
