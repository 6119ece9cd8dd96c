#include "file/XmlExtension.h"

#include <wx/filename.h>

namespace velkor {

std::string WithXmlExtension(const std::string& path) {
    // The platform's own rules say where the last name starts.
    if (!wxFileName(wxString::FromUTF8(path)).GetExt().empty()) return path;
    return path + (!path.empty() && path.back() == '.' ? "xml" : ".xml");
}

}  // namespace velkor
