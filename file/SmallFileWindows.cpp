// Windows handles.
#include "file/SmallFile.h"

#include "file/WindowsFiles.h"

namespace velkor {

bool ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes) {
    // Others may go on reading, writing or renaming the file meanwhile, as
    // they may on POSIX; a pipe's name is not waited on (a busy pipe fails).
    const FileHandle file(::CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    // Asked of the file opened, not of the name: NUL, CON, COM1 or a pipe
    // open as well as any file does.
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file.Get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;

    bytes.assign(limit + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t wanted = bytes.size() - filled;
        const DWORD chunk = wanted > (1u << 30) ? (1u << 30) : static_cast<DWORD>(wanted);
        DWORD got = 0;
        if (!::ReadFile(file.Get(), bytes.data() + filled, chunk, &got, nullptr)) return false;
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return filled <= limit;
}

}  // namespace velkor
