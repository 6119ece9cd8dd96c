// velkor-cli's --json answers: one JSON document (RFC 8259) for a script,
// two spaces an indentation step, one member or element a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkor::cli {

// text as a JSON string, quotes included: the quotation mark, the backslash
// and every control character (U+0000..U+001F, U+007F) escaped, \u00XX where
// JSON has no shorter escape; UTF-8 passes through as it is, and each byte
// that is no UTF-8 becomes U+FFFD, so that the document stays UTF-8 text.
std::string JsonString(std::string_view text);

// Builds a document value by value: a member of an object is Key() and then
// its value.  The caller nests Begin and End rightly; the writer puts the
// commas, the line ends and the indentation.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view name);
    JsonWriter& String(std::string_view text);
    JsonWriter& Number(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // The document so far, with a line end after it.
    std::string Text() const { return text_ + "\n"; }
    // Text() on standard output (whether it arrived is checked once, at the end).
    void Print() const;

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    // Before a value or a key: the comma after the previous one, and the
    // new line it starts, unless it is a member's value.
    void Separate();
    void NewLine();

    std::string text_;
    std::vector<bool> filled_;  // per open bracket: whether it holds anything yet
    bool afterKey_ = false;
};

}  // namespace velkor::cli
