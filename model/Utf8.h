// Unicode characters as UTF-8, the encoding of every text velkor holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkor {

// The replacement character, for what is no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends c's UTF-8 bytes to out.  A value that is no character (a UTF-16
// surrogate, anything past U+10FFFF) is appended as U+FFFD: UTF-8 that
// encodes it would be refused by every reader of the text.
void AppendUtf8(char32_t c, std::string& out);

// c alone, as UTF-8.
std::string Utf8(char32_t c);

// Decodes the character whose UTF-8 bytes start at text[at] into c, and its
// length in bytes into length; false when they are no well-formed UTF-8
// (overlong forms, surrogates and values past U+10FFFF are not UTF-8).
bool DecodeUtf8(std::string_view text, std::size_t at, char32_t& c, std::size_t& length);

}  // namespace velkor
