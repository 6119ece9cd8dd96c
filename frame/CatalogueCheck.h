// Whether a compiled catalogue (GNU gettext's .mo) holds together, before the
// toolkit reads it: wxWidgets 3.2 follows the file's offsets and lengths as
// they stand, and one cut short or garbled takes the window down at every
// start in that language.  Plain C++ with no toolkit, so its tests need no
// display.
#pragma once

#include <cstddef>
#include <string_view>

namespace velkor {

// The longest catalogue velkor reads: its own are tens of kilobytes.
inline constexpr std::size_t kCatalogueSizeLimit = 4 * 1024 * 1024;

// True when bytes are a catalogue the toolkit can read without going past
// their end: the magic number in either byte order, a revision gettext
// knows, at least one string (the toolkit reads the first entry of both
// tables whatever the count says), both tables, the hash table and every
// string with its closing NUL inside the bytes.
bool CatalogueHoldsTogether(std::string_view bytes);

}  // namespace velkor
