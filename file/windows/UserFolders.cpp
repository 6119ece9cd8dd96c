// Windows: the user's local application data, where Windows programs keep
// what is theirs and not a document.  Not the roaming profile: a backup and a
// lock belong to this PC's boards.  XDG_STATE_HOME, when someone set it,
// still wins for the backups, as on every system, so that one setting moves
// the backups of a portable set-up everywhere.
#include "file/UserFolders.h"

#include <wx/utils.h>

#include <filesystem>

#include "file/Environment.h"
#include "file/windows/WindowsFiles.h"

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

// A folder, not a link to one elsewhere; made when missing.
bool UsableLockFolder(const std::string& folder) {
    const std::wstring wide = WidePath(folder);
    if (!::CreateDirectoryW(wide.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return false;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// %LOCALAPPDATA%\velkor: the user's own folder on this machine, whatever
// XDG_STATE_HOME says, so that every velkor of the user meets the same lock;
// the user's temporary folder without it.
std::string LockFolder() {
    fs::path local;
    if (AbsoluteFolderIn("LOCALAPPDATA", local)) {
        const std::string folder = (local / "velkor").u8string();
        if (UsableLockFolder(folder)) return folder;
    }
    const std::string folder = (fs::temp_directory_path() / "velkor").u8string();
    UsableLockFolder(folder);
    return folder;
}

}  // namespace

std::string VelkorStateFolder() {
    fs::path base;
    if (!AbsoluteFolderIn("XDG_STATE_HOME", base) && !AbsoluteFolderIn("LOCALAPPDATA", base))
        base = fs::u8path(wxGetHomeDir().utf8_string()) / "AppData" / "Local";
    return (base / "velkor").u8string();
}

// The serial number's name and a hash of the path, so that two boards
// without serial numbers (or with the same one) differ too.
std::string BoardLockFile(const std::string& serialNumber, const std::string& path) {
    return (fs::u8path(LockFolder()) / (BoardFileName(serialNumber) + "-" + NameHash(path) + ".lock")).u8string();
}

}  // namespace velkor
