// What the lock files are called and where they are, the same on every
// platform; opening and locking one is a file per platform.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "device/BoardLock.h"

namespace velkor {
namespace {

constexpr std::size_t kLongestSerialPart = 40;

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

}  // namespace

std::string BoardLockFileName(const std::string& serialNumber, const std::string& path) {
    std::string name;
    for (unsigned char c : serialNumber.substr(0, kLongestSerialPart))
        name += (std::isalnum(c) && c < 0x80) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(path)));
    return name + "-" + hash + ".lock";
}

BoardLock::~BoardLock() { Release(); }

BoardLock::Outcome BoardLock::Acquire(const std::string& serialNumber, const std::string& path,
                                      std::chrono::milliseconds wait) {
    Release();
    error_.clear();
    const std::string folder = BoardLockFolder();
    if (!UsableLockFolder(folder)) {
        error_ = "lock folder " + folder + " is not usable";
        return Outcome::Failed;
    }
    const std::string file = (std::filesystem::u8path(folder) / BoardLockFileName(serialNumber, path)).u8string();
    return LockFileAt(file, std::chrono::steady_clock::now() + wait);
}

}  // namespace velkor
