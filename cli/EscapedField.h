// Fields of list's output: one board a line, a tab between its fields,
// whatever characters a serial number or path holds.
#pragma once

#include <string>

namespace velkor::cli {

// The text with tab, line feed and backslash written as \t, \n and \\.
std::string EscapeField(const std::string& text);

// A path as list prints it: escaped as any field, except where the backslash
// is the folder separator (Windows), whose names hold no tab or line feed
// either: there a path is printed as it is, ready to be pasted.
std::string EscapePath(const std::string& path);

// Whether what was given on the command line names the field: as it is, or
// in the escaped form list prints.
bool NamesField(const std::string& given, const std::string& field);

}  // namespace velkor::cli
