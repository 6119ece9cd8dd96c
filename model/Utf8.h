// Unicode characters as UTF-8, the encoding of every text velkor holds.
#pragma once

#include <string>

namespace velkor {

// The replacement character, for what is no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends c's UTF-8 bytes to out.  A value that is no character (a UTF-16
// surrogate, anything past U+10FFFF) is appended as U+FFFD: UTF-8 that
// encodes it would be refused by every reader of the text.
void AppendUtf8(char32_t c, std::string& out);

// c alone, as UTF-8.
std::string Utf8(char32_t c);

}  // namespace velkor
