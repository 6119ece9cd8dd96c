// Reading the environment, one file per platform (posix/Environment.cpp,
// windows/Environment.cpp).
#pragma once

#include <string>

namespace velkor {

// The variable's value as UTF-8; empty when it is unset, and when it is set
// to nothing, which every variable read here treats as unset.  On Windows the
// narrow getenv gives the ANSI code page, which cannot hold every folder name.
std::string EnvironmentValue(const char* name);

}  // namespace velkor
