// Fields of list's output: one board a line, a tab between its fields,
// whatever characters a serial number or path holds.
#pragma once

#include <string>

namespace velkor::cli {

// The text with tab, line feed and backslash written as \t, \n and \\.
std::string EscapeField(const std::string& text);

// Whether what was given on the command line names the field: as it is, or
// in the escaped form list prints.
bool NamesField(const std::string& given, const std::string& field);

}  // namespace velkor::cli
