#include "cli/EscapedField.h"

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

bool NamesField(const std::string& given, const std::string& field) {
    return given == field || given == EscapeField(field);
}

}  // namespace velkor::cli
