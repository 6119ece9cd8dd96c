// Windows: a byte-range lock (LockFileEx) on the board's lock file.  The
// handle is kept as a C runtime descriptor, so that the lock is held exactly
// as long as on POSIX: until that descriptor is closed.
#include "device/BoardLock.h"

#include <fcntl.h>
#include <io.h>

#include <thread>

#include "file/windows/WindowsFiles.h"

namespace velkor {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{20};

bool LockFirstByte(HANDLE file) {
    OVERLAPPED from{};  // offset 0
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &from) != 0;
}

// Whether a CreateFileW that failed with why did so because the missing
// file could not be made, rather than because the file there will not open.
bool CouldNotMake(DWORD why, const std::string& path) {
    if (why != ERROR_ACCESS_DENIED && why != ERROR_WRITE_PROTECT) return false;
    return ::GetFileAttributesW(WidePath(path).c_str()) == INVALID_FILE_ATTRIBUTES &&
           ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

}  // namespace

BoardLock::Outcome BoardLock::LockFileAt(const BoardLockTarget& target, std::chrono::steady_clock::time_point deadline) {
    // Not shared for deleting: the lock file cannot be removed from under
    // its holder and made afresh for another velkor.
    FileHandle handle(::CreateFileW(WidePath(target.file).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, target.create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
    if (!handle.Valid()) {
        const DWORD why = ::GetLastError();
        error_ = target.file + ": " + SystemReason(why);
        return target.create && CouldNotMake(why, target.file) ? Outcome::NoLockFile : Outcome::Failed;
    }
    while (!LockFirstByte(handle.Get())) {
        const DWORD why = ::GetLastError();
        if (why != ERROR_LOCK_VIOLATION && why != ERROR_IO_PENDING) {
            error_ = target.file + ": " + SystemReason(why);
            return Outcome::Failed;
        }
        if (std::chrono::steady_clock::now() >= deadline) return Outcome::Busy;
        std::this_thread::sleep_for(kRetryInterval);
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle.Get()), _O_RDONLY);
    if (fd < 0) {
        error_ = target.file + ": no descriptor for the lock file";
        return Outcome::Failed;
    }
    handle.Release();  // the descriptor owns it now
    fd_ = fd;
    return Outcome::Locked;
}

void BoardLock::Release() {
    if (fd_ < 0) return;
    ::_close(fd_);  // closing the file ends the lock
    fd_ = -1;
}

}  // namespace velkor
