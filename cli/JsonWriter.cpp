#include "cli/JsonWriter.h"

#include <cstdio>

#include "model/Utf8.h"

namespace velkor::cli {

std::string JsonString(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = 0;
        if (!DecodeUtf8(text, at, c, length)) {
            AppendUtf8(kReplacementCharacter, quoted);
            ++at;
            continue;
        }
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            // DEL needs no escape in JSON, but a terminal that shows the
            // document should meet no control character at all.
            quoted += "\\u00";
            quoted += kHexDigits[c >> 4];
            quoted += kHexDigits[c & 0xF];
        } else {
            quoted.append(text.substr(at, length));
        }
        at += length;
    }
    return quoted + '"';
}

void JsonWriter::NewLine() {
    text_ += '\n';
    text_.append(2 * filled_.size(), ' ');
}

void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (filled_.empty()) return;  // the document's one value
    if (filled_.back()) text_ += ',';
    filled_.back() = true;
    NewLine();
}

JsonWriter& JsonWriter::Open(char bracket) {
    Separate();
    text_ += bracket;
    filled_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    const bool filled = filled_.back();
    filled_.pop_back();
    if (filled) NewLine();  // an empty one stays "[]"
    text_ += bracket;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    Separate();
    text_ += JsonString(name) + ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    Separate();
    text_ += JsonString(text);
    return *this;
}

JsonWriter& JsonWriter::Number(long long value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

void JsonWriter::Print() const {
    const std::string text = Text();
    std::fwrite(text.data(), 1, text.size(), stdout);
}

JsonWriter& JsonWriter::Null() {
    Separate();
    text_ += "null";
    return *this;
}

}  // namespace velkor::cli
