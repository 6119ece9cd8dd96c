// Loading the configuration file a command was given, and saying why it did
// not load.
#pragma once

#include <string>

#include "file/ConfigFile.h"

namespace velkor::cli {

// Loads file into image; on failure prints one line to standard error: a
// file that could not be read names itself and the reason ("Can't load file
// x.xml (No such file or directory)"), a document that lacks what it should
// hold says what, after prefix ("" or "x.xml: ").
LoadOutcome LoadCommandFile(const std::string& file, ConfigImage& image, bool* held, const std::string& prefix);

}  // namespace velkor::cli
