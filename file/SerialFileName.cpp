#include "file/SerialFileName.h"

#include <cstring>

namespace velkor {

std::string FileNameForSerial(const std::string& serialNumber) {
    // Characters no common file system takes in a name, and those that would
    // lead out of the folder.  All are ASCII, so UTF-8 can go byte by byte:
    // no byte of a longer character is below 0x80.
    static const char kForbidden[] = "/\\:*?\"<>|";
    std::string name;
    name.reserve(serialNumber.size());
    for (char c : serialNumber) {
        const auto byte = static_cast<unsigned char>(c);
        const bool control = byte < 0x20 || byte == 0x7F;
        name += (control || (byte != 0 && std::strchr(kForbidden, c))) ? '_' : c;
    }
    if (!name.empty() && name.front() == '.') name.front() = '_';
    return name;
}

}  // namespace velkor
