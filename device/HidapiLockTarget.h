// What locks a board that hidapi reaches, by the kind of path its backend
// gives: one file per kind.  linux/HidapiLockTarget.cpp where the paths are
// hidraw's device nodes (the node itself, which every process of every user
// that uses the board opens); generic/HidapiLockTarget.cpp where they are no
// files (a lock file per board in the user's own folder).
#pragma once

#include <string>

#include "device/BoardLock.h"

namespace velkor {

BoardLockTarget HidapiLockTarget(const std::string& path, const std::string& serialNumber);

}  // namespace velkor
