// Installed, the program is PREFIX/bin/velkor and its catalogues are in
// PREFIX/share/locale, whatever the prefix (/usr, /usr/local); the build
// folder keeps the same shape (app/velkor, share/locale).
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "frame/UserLanguage.h"

namespace velkor {

wxString InstalledCatalogueFolder() {
    wxFileName folder = wxFileName::DirName(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
    folder.RemoveLastDir();
    folder.AppendDir("share");
    folder.AppendDir("locale");
    return folder.GetPath();
}

}  // namespace velkor
