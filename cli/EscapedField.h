// Fields of list's output: one board a line, a tab between its fields,
// whatever characters a serial number or path holds.  Every message that
// names a board or a file prints it the same way, so that no name can break
// a line, forge one, or reach the terminal as a control sequence.
#pragma once

#include <string>
#include <vector>

namespace velkor::cli {

// The text with tab, line feed and backslash written as \t, \n and \\, and
// every other control character (C0 and DEL) as \xHH: ESC is \x1B.
std::string EscapeField(const std::string& text);

// The text between double quotes, escaped as a field and with a double quote
// inside written as \": what a key types may be the quote mark itself.
std::string QuotedField(const std::string& text);

// A path, or a message that names one, as list prints a path: escaped as any
// field, except where the backslash is the folder separator (Windows), whose
// names hold no control character either: there a path is printed as it is,
// ready to be pasted, unless it holds one after all.
std::string EscapePath(const std::string& path);

// Whether what was given on the command line names the field: as it is, or
// in the escaped form list prints.
bool NamesField(const std::string& given, const std::string& field);

// Every field that what was given names: itself, and the text it is the
// escaped form of, if it is one and that differs.
std::vector<std::string> NamedFields(const std::string& given);

}  // namespace velkor::cli
