#include "file/UserFolders.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "file/SerialFileName.h"

namespace velkor {
namespace {

// Bytes of the readable part: a UTF-8 character takes up to four, and
// Windows counts a name's limit of 255 in UTF-16 units, so this and the
// hash stay well below both.
constexpr std::size_t kMostReadableBytes = 64;
constexpr std::size_t kHashDigits = 16;
// Earlier versions' hash: 32-bit FNV-1a in eight digits, which two long
// serial numbers sharing their readable part could share.
constexpr std::size_t kEarlierHashDigits = 8;
constexpr const char* kHexDigits = "0123456789abcdef";

bool EndsLikeAHashOf(const std::string& name, std::size_t digits) {
    if (name.size() < digits + 1 || name[name.size() - digits - 1] != '-') return false;
    return std::all_of(name.end() - static_cast<std::ptrdiff_t>(digits), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Either width: a plain name never looks like a name with a hash, today's
// or an earlier version's, so that it never takes such a name's folder.
bool EndsLikeAHash(const std::string& name) {
    return EndsLikeAHashOf(name, kHashDigits) || EndsLikeAHashOf(name, kEarlierHashDigits);
}

template <typename Word>
std::string Hex(Word value, std::size_t digits) {
    std::string text(digits, '0');
    for (std::size_t i = digits; i-- > 0; value >>= 4) text[i] = kHexDigits[value & 0xF];
    return text;
}

std::string EarlierNameHash(const std::string& bytes) {
    std::uint32_t hash = 2166136261u;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return Hex(hash, kEarlierHashDigits);
}

// How many bytes the UTF-8 character at text[at] takes; 0 when no valid
// character starts there.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no UTF-16 surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

// The name's whole characters up to kMostReadableBytes, a byte that starts
// no valid UTF-8 character made '_' (Windows cannot name a file with it);
// "_" for an empty name.
std::string ReadablePart(const std::string& name) {
    std::string part;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = CharacterLength(name, at);
        if (part.size() + std::max<std::size_t>(length, 1) > kMostReadableBytes) break;
        part += length == 0 ? std::string("_") : name.substr(at, length);
        at += std::max<std::size_t>(length, 1);
    }
    return part.empty() ? std::string("_") : part;
}

}  // namespace

std::string NameHash(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    return Hex(hash, kHashDigits);
}

std::string BoardFileName(const std::string& serialNumber) {
    const std::string name = FileNameForSerial(serialNumber);
    const std::string readable = ReadablePart(name);
    if (!serialNumber.empty() && readable == serialNumber && !EndsLikeAHash(serialNumber)) return serialNumber;
    return readable + "-" + NameHash(serialNumber);
}

std::vector<EarlierBoardFileName> EarlierBoardFileNames(const std::string& serialNumber) {
    const std::string today = BoardFileName(serialNumber);
    const std::string name = FileNameForSerial(serialNumber);
    const std::string readable = ReadablePart(name);
    const bool wasPlain = !serialNumber.empty() && readable == serialNumber && !EndsLikeAHashOf(serialNumber, kEarlierHashDigits);
    std::vector<EarlierBoardFileName> earlier;
    const std::string hashed = wasPlain ? serialNumber : readable + "-" + EarlierNameHash(serialNumber);
    if (hashed != today) earlier.push_back({hashed, false});
    const std::string first = name.empty() ? std::string("_") : name;
    if (first != today && first != hashed) earlier.push_back({first, true});
    return earlier;
}

bool MayHoldOtherSerialsFirstBackups(const std::string& name) { return name.find('_') != std::string::npos; }

std::string BackupsFolder() { return (std::filesystem::u8path(VelkorStateFolder()) / "backups").u8string(); }

}  // namespace velkor
