// Reading a small file whole, whatever is found at its path.
#pragma once

#include <cstddef>
#include <string>

namespace velkor {

// Reads the file at path (its bytes used as given, whatever their encoding;
// on Windows UTF-8)
// into bytes, through one descriptor opened without waiting.  False for
// anything that is not a regular file once open (a FIFO, a device, a folder),
// for a file that cannot be opened or read, and for one longer than limit
// bytes, also when it grows while it is read: at most limit + 1 bytes are
// ever read.  When false, reason (if given) says why: the system's words, or
// what the file is instead.
bool ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes, std::string* reason = nullptr);

// The reason given for a file longer than the limit.
inline std::string TooLargeReason(std::size_t limit) { return "longer than " + std::to_string(limit) + " bytes"; }

}  // namespace velkor
