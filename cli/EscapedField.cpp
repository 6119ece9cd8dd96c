#include "cli/EscapedField.h"

#include <filesystem>

namespace velkor::cli {

std::string EscapeField(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\\': escaped += "\\\\"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string EscapePath(const std::string& path) {
    return std::filesystem::path::preferred_separator == '\\' ? path : EscapeField(path);
}

bool NamesField(const std::string& given, const std::string& field) {
    return given == field || given == EscapeField(field);
}

}  // namespace velkor::cli
