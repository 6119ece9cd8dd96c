#include "cli/EscapedField.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace velkor::cli {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// A digit as EscapeField writes it, -1 for anything else.
int HexValue(char c) {
    // The search stops before the array's closing NUL, so '\0' is no digit. Lower-case a to f are
    // not found either and give -1.
    const char* digit = std::find(kHexDigits, kHexDigits + 16, c);
    return digit == kHexDigits + 16 ? -1 : static_cast<int>(digit - kHexDigits);
}

// The text escaped names, or nothing when escaped is not what EscapeField
// makes of any text: each text has one escaped form.
std::optional<std::string> Unescape(const std::string& escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            text += escaped[i];
            continue;
        }
        if (++i == escaped.size()) return std::nullopt;
        switch (escaped[i]) {
            case 't': text += '\t'; break;
            case 'n': text += '\n'; break;
            case '\\': text += '\\'; break;
            case 'x': {
                // Here i is at the 'x'. For "\x1B" that is 1 of size 4, and 1 + 2 still lies
                // inside; "\x1" has size 3 and is turned away before the reads below.
                if (i + 2 >= escaped.size()) return std::nullopt;
                const int high = HexValue(escaped[i + 1]);
                const int low = HexValue(escaped[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                text += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    // This also turns away a raw tab or other control character, which the loop copies through as
    // it is.
    if (EscapeField(text) != escaped) return std::nullopt;  // "\x41" is not how "A" is written
    return text;
}

}  // namespace

std::string EscapeField(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\\') {
            escaped += "\\\\";
        } else if (IsControl(byte)) {
            escaped += "\\x";
            escaped += kHexDigits[byte >> 4];
            escaped += kHexDigits[byte & 0xF];
        } else {
            // Bytes from 0x80 up, such as those of UTF-8 letters, are no control characters and
            // pass unchanged.
            escaped += c;
        }
    }
    return escaped;
}

std::string QuotedField(const std::string& text) {
    std::string quoted = "\"";
    for (char c : EscapeField(text)) {
        if (c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string EscapePath(const std::string& path) {
    // A path that holds a control character is escaped as a whole, its backslashes doubled too, so
    // that Unescape can still reverse it.
    const bool pastable = std::filesystem::path::preferred_separator == '\\' &&
                          std::none_of(path.begin(), path.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); });
    return pastable ? path : EscapeField(path);
}

bool NamesField(const std::string& given, const std::string& field) {
    const std::vector<std::string> named = NamedFields(given);
    return std::find(named.begin(), named.end(), field) != named.end();
}

std::vector<std::string> NamedFields(const std::string& given) {
    std::vector<std::string> fields{given};
    // A typed backslash and t yields that text and also a tab; a plain "AB12" unescapes to itself
    // and is listed once.
    if (const std::optional<std::string> text = Unescape(given); text && *text != given) fields.push_back(*text);
    return fields;
}

}  // namespace velkor::cli
