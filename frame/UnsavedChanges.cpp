#include "frame/UnsavedChanges.h"

namespace velkor {

std::string UnsavedChanges::TitleSuffix(const ConfigImage& image) const {
    if (!Differ(image)) return {};
    std::string suffix;
    if (!origin_.name.empty()) suffix += " \u2014 " + origin_.name;  // an em dash
    return suffix + " *";
}

}  // namespace velkor
