// What taking a board's lock means on every platform; opening and locking
// the file is a file per platform.
#include "device/BoardLock.h"

namespace velkor {

BoardLock::~BoardLock() { Release(); }

BoardLock::Outcome BoardLock::Acquire(const BoardLockTarget& target, std::chrono::milliseconds wait) {
    Release();
    error_.clear();
    if (target.file.empty()) {
        error_ = "the board names no file to lock";
        return Outcome::Failed;
    }
    return LockFileAt(target, std::chrono::steady_clock::now() + wait);
}

}  // namespace velkor
