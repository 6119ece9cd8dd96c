// Windows programs keep what they read beside them: the catalogues are in
// the "locale" folder next to velkor.exe, in the installed folder's bin as
// in the portable one's and in the build folder.
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "frame/UserLanguage.h"

namespace velkor {

wxString InstalledCatalogueFolder() {
    wxFileName folder = wxFileName::DirName(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
    folder.AppendDir("locale");
    return folder.GetPath();
}

}  // namespace velkor
