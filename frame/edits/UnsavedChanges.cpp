#include "frame/edits/UnsavedChanges.h"

namespace velkor {

std::string UnsavedChanges::TitleSuffix(const AnnotatedImage& image) const {
    std::string suffix;
    if (!origin_.name.empty()) suffix += " \u2014 " + origin_.name;  // an em dash
    return Differ(image) ? suffix + " *" : suffix;
}

}  // namespace velkor
