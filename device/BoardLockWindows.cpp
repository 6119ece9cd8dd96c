// Windows: a byte-range lock (LockFileEx) on a file per board in a folder of
// the user's own.  The handle is kept as a C runtime descriptor, so that the
// lock is held exactly as long as on POSIX: until that descriptor is closed.
#include "device/BoardLock.h"

#include <fcntl.h>
#include <io.h>

#include <filesystem>
#include <thread>

#include "file/Environment.h"
#include "file/WindowsFiles.h"

namespace velkor {
namespace {
namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kRetryInterval{20};

bool LockFirstByte(HANDLE file) {
    OVERLAPPED from{};  // offset 0
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &from) != 0;
}

}  // namespace

// A folder, not a link to one elsewhere.
bool UsableLockFolder(const std::string& folder) {
    const std::wstring wide = WidePath(folder);
    if (!::CreateDirectoryW(wide.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return false;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// %LOCALAPPDATA%\velkor: the user's own folder on this machine, the
// counterpart of the POSIX runtime folder; the user's temporary folder
// without it.
std::string BoardLockFolder() {
    const std::string local = EnvironmentValue("LOCALAPPDATA");
    if (!local.empty() && fs::u8path(local).is_absolute()) {
        const std::string folder = (fs::u8path(local) / "velkor").u8string();
        if (UsableLockFolder(folder)) return folder;
    }
    return (fs::temp_directory_path() / "velkor").u8string();
}

BoardLock::Outcome BoardLock::LockFileAt(const std::string& file, std::chrono::steady_clock::time_point deadline) {
    FileHandle handle(::CreateFileW(WidePath(file).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.Valid()) {
        error_ = file + ": " + SystemReason(::GetLastError());
        return Outcome::Failed;
    }
    while (!LockFirstByte(handle.Get())) {
        const DWORD why = ::GetLastError();
        if (why != ERROR_LOCK_VIOLATION && why != ERROR_IO_PENDING) {
            error_ = file + ": " + SystemReason(why);
            return Outcome::Failed;
        }
        if (std::chrono::steady_clock::now() >= deadline) return Outcome::Busy;
        std::this_thread::sleep_for(kRetryInterval);
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle.Get()), _O_RDWR);
    if (fd < 0) {
        error_ = file + ": no descriptor for the lock file";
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
