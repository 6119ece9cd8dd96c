// POSIX: flock on the board's file.  Every open of one file meets the same
// lock, whoever opens it and whatever its environment.
#include "device/BoardLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace velkor {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{20};
constexpr const char* kNotAPlainFileText = "the board's lock file is not a plain file";

// Whether fd is still the file at path: a lock file removed or replaced
// while we waited for it is locked by nobody else who opens the path now.
bool StillAtPath(int fd, const std::string& path) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

bool IsPlainFile(int fd) {
    struct stat held {};
    return ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode);
}

// Whether an open that failed with why did so because the missing file
// could not be made, rather than because the file there will not open.
bool CouldNotMake(int why, const std::string& path) {
    struct stat there {};
    return (why == EACCES || why == EROFS || why == EPERM) && ::lstat(path.c_str(), &there) != 0 && errno == ENOENT;
}

}  // namespace

BoardLock::Outcome BoardLock::LockFileAt(const BoardLockTarget& target, std::chrono::steady_clock::time_point deadline) {
    // Reading is all flock needs, so a lock file someone else made (readable
    // to all) and a device node opened only for this both do.  Without
    // blocking: a named pipe planted where the lock file belongs would hold
    // the open until something wrote to it, and with it every transfer.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (target.create ? O_CREAT | O_NOFOLLOW : 0);
    for (;;) {
        const int fd = ::open(target.file.c_str(), flags, 0644);
        if (fd < 0) {
            const int why = errno;
            error_ = target.file + ": " + std::strerror(why);
            return target.create && CouldNotMake(why, target.file) ? Outcome::NoLockFile : Outcome::Failed;
        }
        if (target.create && !IsPlainFile(fd)) {
            error_ = target.file + ": " + kNotAPlainFileText;
            ::close(fd);
            return Outcome::Failed;
        }
        // Polled rather than waited for in flock itself, so that the wait
        // ends on time whatever signals the program uses.
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error_ = target.file + ": " + std::strerror(errno);
                ::close(fd);
                return Outcome::Failed;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                return Outcome::Busy;
            }
            std::this_thread::sleep_for(kRetryInterval);
        }
        if (StillAtPath(fd, target.file)) {
            fd_ = fd;
            return Outcome::Locked;
        }
        ::close(fd);  // and lock the file that is there now
    }
}

void BoardLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor ends the lock
    fd_ = -1;
}

}  // namespace velkor
