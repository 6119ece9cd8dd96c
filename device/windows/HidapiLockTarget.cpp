// Windows: hidapi's paths name no file that could be locked, so each board
// has a lock file in %LOCALAPPDATA%\velkor, named after its serial number and
// path.  It keeps apart the velkors of one user on this machine.
#include "device/HidapiLockTarget.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "file/Environment.h"
#include "file/windows/WindowsFiles.h"

namespace velkor {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t kLongestSerialPart = 40;

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

// A folder, not a link to one elsewhere; made when missing.
bool UsableLockFolder(const std::string& folder) {
    const std::wstring wide = WidePath(folder);
    if (!::CreateDirectoryW(wide.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return false;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// %LOCALAPPDATA%\velkor: the user's own folder on this machine; the user's
// temporary folder without it.
std::string LockFolder() {
    const std::string local = EnvironmentValue("LOCALAPPDATA");
    if (!local.empty() && fs::u8path(local).is_absolute()) {
        const std::string folder = (fs::u8path(local) / "velkor").u8string();
        if (UsableLockFolder(folder)) return folder;
    }
    const std::string folder = (fs::temp_directory_path() / "velkor").u8string();
    UsableLockFolder(folder);
    return folder;
}

// The serial number with every character but letters, digits, '-' and '_'
// replaced, and a hash of the path, so that two boards without serial
// numbers (or with the same one) differ too.
std::string LockFileName(const std::string& serialNumber, const std::string& path) {
    std::string name;
    for (unsigned char c : serialNumber.substr(0, kLongestSerialPart))
        name += (std::isalnum(c) && c < 0x80) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(path)));
    return name + "-" + hash + ".lock";
}

}  // namespace

BoardLockTarget HidapiLockTarget(const std::string& path, const std::string& serialNumber) {
    return {(fs::u8path(LockFolder()) / LockFileName(serialNumber, path)).u8string(), true};
}

}  // namespace velkor
