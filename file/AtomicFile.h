// Replacing a file's contents so that a failure never leaves it half written.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Writes contents to path through a temporary file in the same folder that is
// renamed over the target once complete.  A symbolic link is followed and the
// link kept; the old file's permissions are kept.  When the folder allows no
// new file, the file is written in place.  Returns false on any failure, with
// the temporary file removed.
bool WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace velkor
