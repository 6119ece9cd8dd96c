// Loading the configuration file a command was given, and saying why it did
// not load.
#pragma once

#include <string>

#include "file/ConfigFile.h"

namespace velkor::cli {

// What a command says of a file that did not load: a file that could not be
// read names itself and the reason ("Can't load file x.xml (No such file or
// directory)"), a document that lacks what it should hold says what, after
// prefix ("" or "x.xml: ").  Without a line end.
std::string LoadFailureText(LoadOutcome outcome, const std::string& file, const std::string& reason, const std::string& prefix);

// Loads file into image; on failure prints LoadFailureText as one line to
// standard error.
// notes, when given, receives the file's title, names, notes and dismissals.
LoadOutcome LoadCommandFile(const std::string& file, ConfigImage& image, bool* held, const std::string& prefix,
                            Annotations* notes = nullptr);

}  // namespace velkor::cli
