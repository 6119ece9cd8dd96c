#include "model/FirmwareVersion.h"

#include <cstdio>

namespace velkor {

std::string FirmwareVersionText(std::uint8_t high, std::uint8_t low) {
    char text[16];  // longest: "19.5.19.5"
    std::snprintf(text, sizeof text, "%x.%x.%x.%x", high / 10u, high % 10u, low / 10u, low % 10u);
    return text;
}

}  // namespace velkor
