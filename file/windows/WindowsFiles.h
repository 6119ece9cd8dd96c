// What every Windows file call here needs: the wide path Windows' own calls
// take, a handle closed however a function returns, and the system's reason
// for a failure as text.
#pragma once

#include <windows.h>

#include <string>

namespace velkor {

// A path as the program holds it (UTF-8) as a wide path.  Bytes that are no
// UTF-8 are read in the ANSI code page, as the narrow calls would read them.
std::wstring WidePath(const std::string& path);

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // Hands the handle over to whoever closes it next.
    HANDLE Release() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }
    // False when closing failed: data the system held back may be lost.
    bool Close() {
        if (!Valid()) return true;
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// The system's text for an error code, without its final full stop and line
// break ("The system cannot find the path specified"), as UTF-8.
std::string SystemReason(DWORD error);

}  // namespace velkor
