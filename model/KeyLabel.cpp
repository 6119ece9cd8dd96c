#include "model/KeyLabel.h"

#include "model/KeyTables.h"

namespace velkor {

std::string ComposeLabel(std::uint8_t modifierBits, std::string_view keyName) {
    std::string label = " ";
    if (modifierBits & ModifierBit::Alt) label += "alt+";
    if (modifierBits & ModifierBit::Ctrl) label += "ctl+";
    if (modifierBits & ModifierBit::Shift) label += "shft+";
    label += keyName;
    return label;
}

std::string SlotLabel(const ConfigImage& image, int index) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= kImageArraySize) return " ";
    return ComposeLabel(image.Modifier[i], NameForUsage(image.UsageID[i]));
}

}  // namespace velkor
