// The system's wide-character strings (UTF-32 on Linux and macOS, UTF-16 on
// Windows) as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Converts text up to its end (not to the first NUL).  A unit that is no
// character (a lone surrogate, a value past U+10FFFF) becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);

}  // namespace velkor
