#include "frame/edits/EditDescription.h"

#include <string>

namespace velkor {
namespace {

struct Setting {
    std::size_t byte;
    const char* name;
    std::string (*shown)(std::uint8_t value);
};

std::string Milliseconds(std::uint8_t value) { return std::to_string(value); }
std::string OnOff(std::uint8_t value) { return value != 0 ? "ON" : "OFF"; }

// The settings that an edit names; " ms" follows the last value of a timing.
constexpr Setting kSettings[] = {
    {ConfigByte::Length, "Length", Milliseconds},
    {ConfigByte::Space, "Space", Milliseconds},
    {ConfigByte::Overrun, "Overrun", OnOff},
};

}  // namespace

std::string DescribeEdit(const ConfigImage& before, const ConfigImage& after) {
    ConfigImage rest = after;
    std::string said;
    for (const Setting& setting : kSettings) {
        const std::uint8_t from = before.Configuration[setting.byte];
        const std::uint8_t to = after.Configuration[setting.byte];
        rest.Configuration[setting.byte] = from;
        if (from == to) continue;
        if (!said.empty()) said += ", ";
        said += std::string(setting.name) + " " + setting.shown(from) + " \u2192 " + setting.shown(to);  // an arrow
        if (setting.shown == Milliseconds) said += " ms";
    }
    return rest == before ? said : std::string();
}

}  // namespace velkor
