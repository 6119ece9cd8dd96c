#include "sheet/SheetWords.h"

#include "model/KeyLabel.h"

namespace velkor::sheet {
namespace {

std::string Replaced(const std::string& format, const char* marker, const std::string& value) {
    const auto at = format.find(marker);
    if (at == std::string::npos) return format;
    return format.substr(0, at) + value + format.substr(at + 2);
}

}  // namespace

SheetWords EnglishSheetWords() {
    SheetWords words;
    words.strokeLabel = [](const ConfigImage& image, int slot) {
        const std::string label = SlotLabel(image, slot - 1);
        return label.empty() ? label : label.substr(1);
    };
    words.typedHere = [](std::uint8_t, std::uint8_t) { return std::string(); };
    return words;
}

std::string Filled(const std::string& format, const std::string& value) { return Replaced(format, "%s", value); }

std::string Filled(const std::string& format, int value) { return Replaced(format, "%d", std::to_string(value)); }

}  // namespace velkor::sheet
