// Where backups are kept on Windows: the user's local application data, next
// to the lock files, where Windows programs keep what is theirs and not a
// document.  Not the roaming profile: a backup belongs to this PC's boards.
// XDG_STATE_HOME, when someone set it, still wins, as on every system, so
// that one setting moves the backups of a portable set-up everywhere.
#include <wx/utils.h>

#include <filesystem>

#include "file/BackupStore.h"
#include "file/Environment.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

// The variable's value when it names an absolute folder.
bool AbsoluteFolderIn(const char* variable, fs::path& folder) {
    const std::string value = EnvironmentValue(variable);
    if (value.empty()) return false;
    folder = fs::u8path(value);
    return folder.is_absolute();
}

}  // namespace

std::string BackupStore::DefaultFolder() {
    fs::path base;
    if (!AbsoluteFolderIn("XDG_STATE_HOME", base) && !AbsoluteFolderIn("LOCALAPPDATA", base))
        base = fs::u8path(wxGetHomeDir().utf8_string()) / "AppData" / "Local";
    return (base / "velkor" / "backups").u8string();
}

}  // namespace velkor
