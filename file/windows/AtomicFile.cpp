// Windows: the temporary file is moved over the target.
#include "file/AtomicFile.h"

#include <filesystem>
#include <system_error>

#include "file/TemporaryName.h"
#include "file/windows/WindowsFiles.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFolderNotWritable = "folder is not writable";
constexpr const char* kFileReadOnly = "file is read-only";
constexpr const char* kNotRegularFile = "not a regular file";
constexpr const char* kIsFolder = "is a folder";

SaveResult SystemFailure(DWORD error) { return SaveResult::Failed(SystemReason(error)); }

// Writes all of contents and makes sure it reached the disk: a full disk
// shows up at the write or the flush.
bool WriteAll(HANDLE file, std::string_view contents) {
    while (!contents.empty()) {
        const DWORD chunk = contents.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(contents.size());
        DWORD written = 0;
        if (!::WriteFile(file, contents.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        contents.remove_prefix(written);
    }
    return ::FlushFileBuffers(file) != 0;
}

// A fresh file beside the target.  CREATE_NEW fails rather than share a file
// another writer made; nobody else may open it until it is in place.
HANDLE CreateTemporary(const fs::path& target, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / TemporaryName(::GetCurrentProcessId());
        HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD why = ::GetLastError();
        if (why != ERROR_FILE_EXISTS && why != ERROR_ALREADY_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

// The file a path finally names: saving through a link replaces the link's
// target and keeps the link.  Empty, with the reason in error, for a link
// that leads nowhere.
fs::path ResolveTarget(const fs::path& path, DWORD& error) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    std::error_code ec;
    fs::path target = fs::canonical(path, ec);
    if (ec) error = static_cast<DWORD>(ec.value());
    return ec ? fs::path() : target;
}

// Whether a name opens as something other than a file on a disk: NUL, CON,
// a serial port (which a folder listing never shows).
bool OpensAsDevice(const fs::path& path) {
    const FileHandle file(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file.Valid() && ::GetFileType(file.Get()) != FILE_TYPE_DISK;
}

// A move within the folder replaces the target in one step.  ReplaceFileW
// would keep the old file's security too, but where it fails halfway (another
// process has the file open) it leaves files of its own beside the target
// and the target under another name.  A new file is moved without
// replacing, which fails when another writer was first.
bool MoveIntoPlace(const fs::path& temporary, const fs::path& target, ReplaceOnly replace) {
    const DWORD flags = replace == ReplaceOnly::NewFile ? MOVEFILE_WRITE_THROUGH
                                                        : MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    return ::MoveFileExW(temporary.c_str(), target.c_str(), flags) != 0;
}

}  // namespace

SaveResult WriteFileAtomically(const std::string& path, std::string_view contents, ReplaceOnly replace) {
    DWORD linkError = 0;
    const fs::path target = ResolveTarget(fs::path(WidePath(path)), linkError);
    if (target.empty()) return SystemFailure(linkError != 0 ? linkError : ERROR_PATH_NOT_FOUND);
    if (OpensAsDevice(target)) return SaveResult::Failed(kNotRegularFile);

    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
    if (!existed) {
        const DWORD why = ::GetLastError();
        if (why != ERROR_FILE_NOT_FOUND) return SystemFailure(why);  // a missing folder, a name no file may have
        if (replace == ReplaceOnly::ExistingFile) return SystemFailure(why);
    }
    if (existed && replace == ReplaceOnly::NewFile) return SystemFailure(ERROR_FILE_EXISTS);
    if (existed && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return SaveResult::Failed(kIsFolder);
    if (existed && (attributes & FILE_ATTRIBUTE_DEVICE)) return SaveResult::Failed(kNotRegularFile);
    // Read-only is how a Windows user says "keep this file as it is".
    if (existed && (attributes & FILE_ATTRIBUTE_READONLY)) return SaveResult::Failed(kFileReadOnly);

    fs::path temporary;
    FileHandle file(CreateTemporary(target, temporary));
    if (!file.Valid()) {
        // Without a file of its own beside the target there is no safe way to
        // replace it: writing it in place would destroy it on any failure.
        const DWORD why = ::GetLastError();
        if (why == ERROR_ACCESS_DENIED || why == ERROR_WRITE_PROTECT) return SaveResult::Failed(kFolderNotWritable);
        return SystemFailure(why);
    }

    DWORD why = 0;
    if (!WriteAll(file.Get(), contents)) why = ::GetLastError();
    if (!file.Close() && why == 0) why = ::GetLastError();
    // A board unplugged meanwhile stays unplugged: the move must not bring
    // its file back.
    if (why == 0 && replace == ReplaceOnly::ExistingFile &&
        ::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES)
        why = ::GetLastError();
    if (why == 0 && !MoveIntoPlace(temporary, target, replace)) why = ::GetLastError();
    if (why != 0) {
        ::DeleteFileW(temporary.c_str());
        return SystemFailure(why);
    }
    return SaveResult::Done();
}

}  // namespace velkor
