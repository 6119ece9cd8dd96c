// What the lock files are called, the same on every platform.
#include <cctype>
#include <cstdint>
#include <cstdio>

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

}  // namespace velkor
