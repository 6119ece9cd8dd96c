#include "cli/Description.h"

#include <array>

#include "cli/EscapedField.h"
#include "model/FirmwareVersion.h"
#include "model/InputFunctions.h"
#include "model/KeyLabel.h"
#include "model/SlotPlaces.h"
#include "model/SlotRoles.h"

namespace velkor::cli {
namespace {

std::string Unknown(std::uint8_t functionByte) { return "unknown function " + std::to_string(functionByte); }

// Slots count from 1 but the arrays from 0: slot 1 reads element 0. A slot of 0 would read outside
// them.
std::string SlotBytes(const ConfigImage& image, int slot) {
    return "modifier " + std::to_string(image.Modifier[slot - 1]) + ", usage " +
           std::to_string(image.UsageID[slot - 1]);
}

// What each slot of a module does under each function, in the order of the
// function choice's items; nullptr: unused.  Slots m, m + 8, m + 16, m + 24.
using SlotRoles = std::array<const char*, 4>;
constexpr SlotRoles kModuleSlotRoles[kEncoderChoiceCount] = {
    {"UP", "DOWN", nullptr, nullptr},          {"UP", "DOWN", "second UP", "second DOWN"},
    {"UP", "DOWN", "push", nullptr},           {"UP", "DOWN", "On", "Off"},
    {"push", nullptr, "second push", nullptr}, {"On", "Off", "second On", "second Off"},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

std::vector<UsedSlot> ModuleUsedSlots(const ConfigImage& image, int module) {
    std::vector<UsedSlot> used;
    for (const int slot : ModuleSlots(module))
        if (const char* role = SlotRole(image, slot)) used.push_back({slot, role});
    return used;
}

std::vector<UsedSlot> SwitchUsedSlots(const ConfigImage& image, int sw) {
    std::vector<UsedSlot> used;
    for (const int slot : {SwitchOnSlot(sw), SwitchOffSlot(sw)})
        if (const char* role = SlotRole(image, slot)) used.push_back({slot, role});
    return used;
}

// A negative index means the byte matches no function, so it must be tested before the cast, which
// would turn it into a huge index.
std::string ModuleFunctionText(std::uint8_t functionByte) {
    const int index = Encoder(functionByte);
    return index >= 0 ? kEncoderFunctionNames[static_cast<std::size_t>(index)] : Unknown(functionByte);
}

std::string SwitchFunctionText(std::uint8_t functionByte) {
    const int index = Switch(functionByte);
    return index >= 0 ? kSwitchFunctionNames[static_cast<std::size_t>(index)] : Unknown(functionByte);
}

// 0 and 1 both read as 1:1, but the text for 0 says how it is stored, so the two bytes stay
// distinguishable.
std::string RatioText(std::uint8_t ratio) {
    if (ratio == 0) return "1:1 (stored as 0)";
    if (ratio <= kRatioChoiceCount) return "1:" + std::to_string(ratio);
    return "unknown ratio " + std::to_string(ratio);
}

std::string SlotText(const ConfigImage& image, int slot, const TypingLayout& typing) {
    const std::string label = SlotLabel(image, slot - 1).substr(1);
    if (label.empty()) return "(none)";
    if (!typing.layout) return label;
    const auto index = static_cast<std::size_t>(slot - 1);
    const auto typed = TypedOtherThanLabel(*typing.layout, image.UsageID[index], image.Modifier[index]);
    return typed ? label + " (types " + QuotedField(*typed) + " in " + typing.name + ")" : label;
}

std::string KeySetText(std::uint8_t keySet) {
    if (keySet == 0) return "own keys";
    if (keySet == 1) return "HIDMacros";
    return "HIDMacros (stored as " + std::to_string(keySet) + ")";
}

// Any nonzero byte counts as on, but only 1 is plain: 2 gives "on (stored as 2)".
std::string OverrunText(std::uint8_t overrun) {
    if (overrun <= 1) return overrun ? "on" : "off";
    return "on (stored as " + std::to_string(overrun) + ")";
}

// boardBytesOnly shortens just the closing pass over unnamed bytes; the named items are listed
// either way.
std::vector<DescribedItem> DescribeItems(const ConfigImage& image, bool boardBytesOnly, const TypingLayout& typing) {
    const ImageBytes& block = image.Configuration;
    std::array<bool, kImageArraySize> described{};
    std::vector<DescribedItem> items;
    // Marking and listing happen together, so a byte added through here can't turn up again in the
    // closing pass.
    auto byteItem = [&](std::string name, std::string text, std::size_t byte) {
        described[byte] = true;
        items.push_back({std::move(name), std::move(text), std::to_string(block[byte])});
    };

    for (int m = 1; m <= kModuleCount; ++m) {
        const std::string module = "Module " + std::to_string(m);
        byteItem(module, ModuleFunctionText(block[ModuleFunctionOffset(m)]), ModuleFunctionOffset(m));
        byteItem(module + " ratio", RatioText(block[ModuleRatioOffset(m)]), ModuleRatioOffset(m));
        const auto slots = ModuleSlots(m);
        for (std::size_t i = 0; i < slots.size(); ++i)
            items.push_back({module + " " + SlotColumnName(slots[i]), SlotText(image, slots[i], typing), SlotBytes(image, slots[i])});
    }
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) {
        const std::string name = "Switch " + std::to_string(k);
        byteItem(name, SwitchFunctionText(block[SwitchFunctionOffset(k)]), SwitchFunctionOffset(k));
        for (const int slot : {SwitchOnSlot(k), SwitchOffSlot(k)})
            items.push_back({name + " " + SlotColumnName(slot), SlotText(image, slot, typing), SlotBytes(image, slot)});
    }
    byteItem("Length", std::to_string(block[ConfigByte::Length]) + " ms", ConfigByte::Length);
    byteItem("Space", std::to_string(block[ConfigByte::Space]) + " ms", ConfigByte::Space);
    byteItem("Key set", KeySetText(block[ConfigByte::KeySet]), ConfigByte::KeySet);
    byteItem("Overrun", OverrunText(block[ConfigByte::Overrun]), ConfigByte::Overrun);
    // One item covers two bytes, which byteItem can't do, so both are marked by hand; an unmarked
    // one would be listed a second time.
    described[ConfigByte::FirmwareLow] = true;
    items.push_back({"Firmware version",
                     FirmwareVersionText(block[ConfigByte::FirmwareHigh], block[ConfigByte::FirmwareLow]),
                     std::to_string(block[ConfigByte::FirmwareHigh]) + " " +
                         std::to_string(block[ConfigByte::FirmwareLow])});
    described[ConfigByte::FirmwareHigh] = true;

    // What no control shows still counts: a byte is a byte.
    const std::size_t end = boardBytesOnly ? ConfigByte::BoardBlockSize : kImageArraySize;
    for (std::size_t i = 0; i < end; ++i)
        if (!described[i])
            items.push_back({"Configuration byte " + std::to_string(i), std::to_string(block[i]), std::to_string(block[i])});
    return items;
}

std::vector<DescribedName> DescribeNames(const Annotations& notes) {
    std::vector<DescribedName> names{{"Title", "title", notes.title}};
    for (std::size_t i = 0; i < notes.inputNames.size(); ++i) {
        const InputRef input = InputAt(i);
        const std::string number = std::to_string(input.number);
        names.push_back({(input.module ? "Module " : "Switch ") + number + " name", (input.module ? "module:" : "switch:") + number,
                         notes.inputNames[i]});
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const SlotPlace place = PlaceOfSlot(slot);
        names.push_back({(place.onModule ? "Module " : "Switch ") + std::to_string(place.input) + " " + SlotColumnName(slot) + " note",
                         "slot:" + std::to_string(slot), notes.SlotNote(slot)});
    }
    return names;
}

}  // namespace velkor::cli
