// POSIX systems: the user's state folder (XDG's), which survives a cache
// clean-up but is not a document folder.
#include "file/UserFolders.h"

#include <wx/utils.h>

#include <filesystem>
#include <system_error>

#include "file/Environment.h"

namespace velkor {
namespace fs = std::filesystem;

std::string VelkorStateFolder() {
    const std::string state = EnvironmentValue("XDG_STATE_HOME");
    const fs::path base = !state.empty() && fs::u8path(state).is_absolute()
                              ? fs::u8path(state)
                              : fs::u8path(wxGetHomeDir().utf8_string()) / ".local" / "state";
    return (base / "velkor").u8string();
}

// Beside the backups, named one-to-one with the serial number: it keeps
// apart the velkors of one user on this machine.  Where hidapi's paths are
// registry entries (macOS) they change when a board is plugged in again, so
// the path has no part in the name.
std::string BoardLockFile(const std::string& serialNumber, const std::string&) {
    const fs::path folder = fs::u8path(VelkorStateFolder()) / "locks";
    std::error_code ec;
    fs::create_directories(folder, ec);  // when it cannot be made, the lock says why
    return (folder / (BoardFileName(serialNumber) + ".lock")).u8string();
}

}  // namespace velkor
