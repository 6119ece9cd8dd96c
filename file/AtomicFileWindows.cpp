#include <windows.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include "file/AtomicFile.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

// Closes a file handle however the function returns.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    bool Close() {
        if (!Valid()) return true;
        const bool ok = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE handle_;
};

// Writes all of contents and makes sure it reached the disk: a full disk
// shows up at the write or the flush.
bool WriteAll(HANDLE file, std::string_view contents) {
    while (!contents.empty()) {
        const DWORD chunk = contents.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(contents.size());
        DWORD written = 0;
        if (!::WriteFile(file, contents.data(), chunk, &written, nullptr) || written == 0) return false;
        contents.remove_prefix(written);
    }
    return ::FlushFileBuffers(file) != 0;
}

// A fresh file next to the target whose name does not end in ".xml", so that
// a temporary left by a crash is never offered as a configuration.  CREATE_NEW
// fails rather than share a file another writer made.
HANDLE CreateTemporary(const fs::path& target, fs::path& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += L".tmp" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
        HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD why = ::GetLastError();
        if (why != ERROR_FILE_EXISTS && why != ERROR_ALREADY_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

// The file a path finally names: saving through a link replaces the link's
// target and keeps the link.
fs::path ResolveTarget(const fs::path& path, DWORD& attributes) {
    attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    std::error_code ec;
    fs::path target = fs::canonical(path, ec);
    attributes = ec ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(target.c_str());
    return ec ? fs::path() : target;
}

// Whether a name that opens is a file on a disk, not a device such as NUL,
// CON or a serial port (which a folder listing never shows).
bool OpensAsDevice(const fs::path& path) {
    FileHandle file(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file.Valid() && ::GetFileType(file.Get()) != FILE_TYPE_DISK;
}

// ReplaceFileW keeps the old file's attributes, security and creation time;
// it needs an existing target.  A new file is moved into place.
bool MoveIntoPlace(const fs::path& temporary, const fs::path& target, bool existed) {
    if (existed && ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                  nullptr, nullptr))
        return true;
    return ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
    // UTF-8 to the wide path Windows' own calls take: the narrow calls would
    // read it in the ANSI code page and lose every other character.
    DWORD attributes = 0;
    const fs::path target = ResolveTarget(fs::u8path(path), attributes);
    if (target.empty() || OpensAsDevice(target)) return false;  // a link that leads nowhere, a device
    const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
    // A folder or a device is no configuration file; a read-only file is one
    // the user chose to keep as it is.
    if (existed && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY)))
        return false;

    fs::path temporary;
    FileHandle file(CreateTemporary(target, temporary));
    if (!file.Valid()) return false;
    bool ok = WriteAll(file.Get(), contents);
    ok = file.Close() && ok;
    ok = ok && MoveIntoPlace(temporary, target, existed);
    if (!ok) ::DeleteFileW(temporary.c_str());
    return ok;
}

}  // namespace velkor
