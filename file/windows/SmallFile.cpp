// Windows handles.
#include "file/SmallFile.h"

#include "file/windows/WindowsFiles.h"

#include <utility>

namespace velkor {

bool ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes, std::string* reason) {
    const auto fail = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    // Others may go on reading, writing or renaming the file meanwhile, as
    // they may on POSIX; a pipe's name is not waited on (a busy pipe fails).
    const FileHandle file(::CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return fail(SystemReason(::GetLastError()));
    // Asked of the file opened, not of the name: NUL, CON, COM1 or a pipe
    // open as well as any file does.
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) return fail("not a regular file");
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file.Get(), &information)) return fail(SystemReason(::GetLastError()));
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return fail("Is a directory");

    bytes.assign(limit + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t wanted = bytes.size() - filled;
        const DWORD chunk = wanted > (1u << 30) ? (1u << 30) : static_cast<DWORD>(wanted);
        DWORD got = 0;
        if (!::ReadFile(file.Get(), bytes.data() + filled, chunk, &got, nullptr)) return fail(SystemReason(::GetLastError()));
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return filled <= limit || fail(TooLargeReason(limit));
}

}  // namespace velkor
