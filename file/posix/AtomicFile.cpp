// POSIX: the temporary file is renamed over the target.
#include "file/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "file/posix/RemoveOnSignal.h"
#include "file/TemporaryName.h"

namespace velkor {
namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMostLinksFollowed = 40;

constexpr const char* kFolderNotWritable = "folder is not writable";
constexpr const char* kFileReadOnly = "file is read-only";
constexpr const char* kNotRegularFile = "not a regular file";
constexpr const char* kForeignLink = "refusing to follow a link another user made in a shared folder";

SaveResult SystemFailure(int error) { return SaveResult::Failed(std::strerror(error)); }

// The folder part of a path with its final slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether a link may be followed, by the rule the kernel applies where
// fs.protected_symlinks is on: in a folder that everybody may write to and
// where nobody may remove others' names (sticky, like /tmp), only the
// follower's own links and the folder owner's.  Since this code follows a
// final link itself, the kernel never gets to apply that rule, and another
// user's link planted at the name a root save goes to would otherwise make
// it replace any file that user names.  The rule holds here whether or not
// the system has it on.
bool MayFollow(const std::string& link, const struct stat& linkStatus) {
    if (linkStatus.st_uid == ::geteuid()) return true;
    const std::string folder = FolderOf(link);
    struct stat folderStatus {};
    // A folder that cannot be looked at is not taken on trust.
    if (::stat(folder.empty() ? "." : folder.c_str(), &folderStatus) != 0) return false;
    const bool shared = (folderStatus.st_mode & S_ISVTX) != 0 && (folderStatus.st_mode & S_IWOTH) != 0;
    return !shared || linkStatus.st_uid == folderStatus.st_uid;
}

// The file a path finally names, following symbolic links, so that saving
// through a link replaces the link's target and keeps the link; set in
// target.  Fails for a loop of links and for a link that may not be
// followed.  The path's bytes are used as given, whatever their encoding.
SaveResult ResolveTarget(std::string path, std::string& target) {
    for (int hops = 0; hops <= kMostLinksFollowed; ++hops) {
        target = path;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return SaveResult::Done();
        if (!MayFollow(path, status)) return SaveResult::Failed(kForeignLink);
        std::string next(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), next.data(), next.size());
        if (length < 0 || static_cast<std::size_t>(length) >= next.size()) return SaveResult::Done();  // let the save fail there
        next.resize(static_cast<std::size_t>(length));
        path = (!next.empty() && next.front() == '/') ? next : FolderOf(path) + next;
    }
    return SystemFailure(ELOOP);
}

// Whether the caller may write the file.  Root may write anything, so for
// root a file without any write permission counts as read-only too: that is
// how its owner said "keep this".
bool MayWrite(const std::string& path, const struct stat& status) {
    if (::geteuid() == 0) return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Gives the new file the old one's owner (where the process may: root can,
// others at most choose one of their own groups) and then its permissions,
// which a change of owner may have cleared.
void TakeOverOwnerAndPermissions(int fd, const struct stat& old) {
    // Either may be refused; the file is then the user's own, as any new one.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
    }
}

// A temporary file in the same folder as the target, open for writing.
// The path is recorded in temporary as soon as it is chosen.
int CreateTemporary(const std::string& target, std::string& temporary, std::optional<RemoveOnSignal>& guard,
                    bool replacing) {
    const std::string folder = FolderOf(target);
    // A file that replaces another gets its permissions afterwards; until
    // then nobody else may open it.
    const mode_t mode = replacing ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + TemporaryName(static_cast<std::uint64_t>(::getpid()));
        guard.emplace(temporary);  // before the file exists: no moment without the guard
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) return fd;
        guard.reset();
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// A rename replaces whatever is at the target; a new file is linked into
// place instead, which fails (EEXIST) when another writer was first, and its
// temporary name then goes.
bool MoveIntoPlace(const std::string& temporary, const std::string& target, ReplaceOnly replace) {
    if (replace != ReplaceOnly::NewFile) return ::rename(temporary.c_str(), target.c_str()) == 0;
    if (::link(temporary.c_str(), target.c_str()) != 0) return false;
    ::unlink(temporary.c_str());
    return true;
}

}  // namespace

SaveResult WriteFileAtomically(const std::string& path, std::string_view contents, ReplaceOnly replace) {
    std::string target;
    if (SaveResult followed = ResolveTarget(path, target); !followed) return followed;

    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT) return SystemFailure(errno);
    if (!existed && replace == ReplaceOnly::ExistingFile) return SystemFailure(ENOENT);
    if (existed && replace == ReplaceOnly::NewFile) return SystemFailure(EEXIST);
    if (existed && S_ISDIR(old.st_mode)) return SystemFailure(EISDIR);
    if (existed && !S_ISREG(old.st_mode)) return SaveResult::Failed(kNotRegularFile);  // a device, a FIFO ...
    if (existed && !MayWrite(target, old)) return SaveResult::Failed(kFileReadOnly);

    std::string temporary;
    std::optional<RemoveOnSignal> guard;
    const int fd = CreateTemporary(target, temporary, guard, existed);
    if (fd < 0) {
        // Without a file of its own beside the target there is no safe way to
        // replace it: writing it in place would destroy it on any failure.
        const int why = errno;
        if (why == EACCES || why == EPERM || why == EROFS) return SaveResult::Failed(kFolderNotWritable);
        return SystemFailure(why);
    }

    int why = 0;
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) why = errno != 0 ? errno : EIO;
    if (why == 0 && existed) TakeOverOwnerAndPermissions(fd, old);
    if (::close(fd) != 0 && why == 0) why = errno;
    // A board unplugged meanwhile stays unplugged: the rename must not bring
    // its file back.
    struct stat now {};
    if (why == 0 && replace == ReplaceOnly::ExistingFile && ::stat(target.c_str(), &now) != 0) why = errno;
    if (why == 0 && !MoveIntoPlace(temporary, target, replace)) why = errno;
    if (why != 0) {
        ::unlink(temporary.c_str());
        return SystemFailure(why);
    }
    return SaveResult::Done();
}

}  // namespace velkor
