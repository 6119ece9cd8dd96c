// The name of the temporary file a save writes beside the file it replaces.
#pragma once

#include <cstdint>
#include <string>

namespace velkor {

// A short name that fits in any folder whatever the target's name is long,
// starts with a dot and does not end in ".xml", so that a temporary file left
// by a power cut is never offered as a configuration or as a board.  Names
// differ from call to call and, through processId, from process to process.
std::string TemporaryName(std::uint64_t processId);

}  // namespace velkor
