// Other systems (macOS): hidapi's paths name no file that could be locked, so
// each board has a lock file in the user's own velkor folder, beside the
// backups, named one-to-one with its serial number.  It keeps apart the
// velkors of one user on this machine.
#include "device/HidapiLockTarget.h"

#include <filesystem>
#include <system_error>

#include "file/BackupFolderName.h"
#include "file/BackupStore.h"

namespace velkor {

BoardLockTarget HidapiLockTarget(const std::string&, const std::string& serialNumber) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::u8path(BackupStore::DefaultFolder()).parent_path() / "locks";
    std::error_code ec;
    fs::create_directories(folder, ec);  // when it cannot be made, the lock says why
    return {(folder / (BackupFolderName(serialNumber) + ".lock")).u8string(), true};
}

}  // namespace velkor
