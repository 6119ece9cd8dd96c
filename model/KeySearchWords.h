// The words a person may search a key by besides its short name: its long
// name and the usual other names ("Bspc": backspace; "PgUp": page up).
#pragma once

#include <cstdint>
#include <string_view>

namespace velkor {

// Lower case, several names apart by commas; empty for a key without others.
// English, and a message ID of the window's catalogue, which gives the words
// of the user's language.
std::string_view SearchWordsForUsage(std::uint8_t usage);

}  // namespace velkor
