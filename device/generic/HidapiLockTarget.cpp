// Where hidapi's paths name no file that could be locked (Windows' device
// interfaces, macOS's registry entries): each board has a lock file in the
// user's own velkor folder (see BoardLockFile).  It keeps apart the velkors
// of one user on this machine.
#include "device/HidapiLockTarget.h"

#include "file/UserFolders.h"

namespace velkor {

BoardLockTarget HidapiLockTarget(const std::string& path, const std::string& serialNumber) {
    return {BoardLockFile(serialNumber, path), true};
}

}  // namespace velkor
