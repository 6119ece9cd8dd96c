// hidraw: the board's node is the lock.  No file named after the board, so
// nothing in the user's environment (a runtime folder, a temporary folder
// another user could take first) decides whether two velkors meet.
#include "device/HidapiLockTarget.h"

namespace velkor {

BoardLockTarget HidapiLockTarget(const std::string& path, const std::string&) { return {path, false}; }

}  // namespace velkor
