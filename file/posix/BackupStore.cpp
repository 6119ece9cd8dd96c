// Where backups are kept on POSIX systems: the user's state folder, which
// survives a cache clean-up but is not a document folder.
#include <wx/utils.h>

#include <filesystem>

#include "file/BackupStore.h"
#include "file/Environment.h"

namespace velkor {
namespace fs = std::filesystem;

std::string BackupStore::DefaultFolder() {
    const std::string state = EnvironmentValue("XDG_STATE_HOME");
    const fs::path base = !state.empty() && fs::u8path(state).is_absolute()
                              ? fs::u8path(state)
                              : fs::u8path(wxGetHomeDir().utf8_string()) / ".local" / "state";
    return (base / "velkor" / "backups").u8string();
}

}  // namespace velkor
