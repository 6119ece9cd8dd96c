// POSIX: flock on a file per board in a folder of the user's own.
#include "device/BoardLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "file/Environment.h"

namespace velkor {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{20};

}  // namespace

// A folder only this user may change: anything else there could hold or
// swap the lock files.
bool UsableLockFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string BoardLockFolder() {
    const std::string runtime = EnvironmentValue("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime[0] == '/') {
        const std::string folder = runtime + "/velkor";
        if (UsableLockFolder(folder)) return folder;
    }
    return "/tmp/velkor-" + std::to_string(::geteuid());
}

BoardLock::Outcome BoardLock::LockFileAt(const std::string& file, std::chrono::steady_clock::time_point deadline) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = file + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    // Polled rather than waited for in flock itself, so that the wait ends
    // on time whatever signals the program uses.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = file + ": " + std::strerror(errno);
            ::close(fd);
            return Outcome::Failed;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return Outcome::Busy;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    fd_ = fd;
    return Outcome::Locked;
}

void BoardLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor ends the lock
    fd_ = -1;
}

}  // namespace velkor
