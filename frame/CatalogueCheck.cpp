#include "frame/CatalogueCheck.h"

#include <cstdint>

namespace velkor {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::size_t kHeaderSize = 28;  // magic, revision, count, both tables, the hash table's size and offset

// The 32-bit word at offset, least significant byte first; the caller has
// checked that it lies inside bytes.
std::uint32_t LittleEndianWord(std::string_view bytes, std::uint64_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
        word |= std::uint32_t(static_cast<unsigned char>(bytes[static_cast<std::size_t>(offset) + i])) << (8 * i);
    return word;
}

std::uint32_t Swapped(std::uint32_t word) {
    return (word >> 24) | ((word >> 8) & 0xff00) | ((word << 8) & 0xff0000) | (word << 24);
}

}  // namespace

bool CatalogueHoldsTogether(std::string_view bytes) {
    if (bytes.size() < kHeaderSize) return false;
    const std::uint32_t magic = LittleEndianWord(bytes, 0);
    if (magic != kMagic && magic != kSwappedMagic) return false;
    const bool swapped = magic == kSwappedMagic;
    const auto word = [&](std::uint64_t offset) {
        const std::uint32_t little = LittleEndianWord(bytes, offset);
        return swapped ? Swapped(little) : little;
    };
    // Sixty-four bits: an offset and a length near 4 GiB add up past 32.
    const std::uint64_t size = bytes.size();
    const auto inside = [size](std::uint64_t offset, std::uint64_t length) { return offset <= size && length <= size - offset; };

    // Revision 1 only adds strings that depend on the system, which the
    // toolkit does not read; the header and tables are revision 0's.
    if (word(4) >> 16 > 1) return false;
    const std::uint64_t count = word(8);
    const std::uint64_t originals = word(12);
    const std::uint64_t translations = word(16);
    const std::uint64_t hashSize = word(20);
    if (count == 0 || !inside(originals, 8 * count) || !inside(translations, 8 * count)) return false;
    if (hashSize != 0 && !inside(word(24), 4 * hashSize)) return false;
    // Each entry is a length, then an offset; the NUL after the string is
    // not counted in its length, and the toolkit reads some strings as C
    // strings, up to it.
    for (const std::uint64_t table : {originals, translations}) {
        for (std::uint64_t entry = table; entry < table + 8 * count; entry += 8) {
            const std::uint64_t length = word(entry);
            const std::uint64_t offset = word(entry + 4);
            if (!inside(offset, length + 1) || bytes[static_cast<std::size_t>(offset + length)] != '\0') return false;
        }
    }
    return true;
}

}  // namespace velkor
