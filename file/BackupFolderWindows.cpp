// Where backups are kept on Windows: the user's local application data, next
// to the lock files, where Windows programs keep what is theirs and not a
// document.  Not the roaming profile: a backup belongs to this PC's boards.
#include <wx/utils.h>

#include <filesystem>

#include "file/BackupStore.h"

namespace velkor {
namespace fs = std::filesystem;

std::string BackupStore::DefaultFolder() {
    wxString local;
    const fs::path base = wxGetEnv("LOCALAPPDATA", &local) && fs::u8path(local.utf8_string()).is_absolute()
                              ? fs::u8path(local.utf8_string())
                              : fs::u8path(wxGetHomeDir().utf8_string()) / "AppData" / "Local";
    return (base / "velkor" / "backups").u8string();
}

}  // namespace velkor
