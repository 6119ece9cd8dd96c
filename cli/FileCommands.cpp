#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "file/ConfigFile.h"
#include "model/FirmwareVersion.h"
#include "model/InputFunctions.h"
#include "model/KeyLabel.h"

namespace velkor::cli {
namespace {

// Loads file into an all-zero image and prints the outcome line.
bool LoadAndReport(const std::string& file, ConfigImage& image) {
    const LoadOutcome outcome = LoadConfiguration(file, image);
    std::printf("%s\n", LoadOutcomeText(outcome) + 1);  // without the status line's leading space
    return outcome == LoadOutcome::Loaded;
}

void PrintBytes(const char* name, const ImageBytes& bytes) {
    std::printf("%s:", name);
    for (std::uint8_t b : bytes) std::printf(" %u", b);
    std::printf("\n");
}

// What each slot of a module does under each function; nullptr: unused.
struct ModuleRoles {
    std::uint8_t functionByte;
    const char* name;
    const char* roles[4];  // slots m, m + 8, m + 16, m + 24
};

constexpr ModuleRoles kModuleRoles[] = {
    {1, "Encoder", {"UP", "DOWN", nullptr, nullptr}},
    {2, "Dual Encoder", {"UP", "DOWN", "second UP", "second DOWN"}},
    {4, "Encoder + PushBtn", {"UP", "DOWN", "push", nullptr}},
    {8, "Encoder + Switch", {"UP", "DOWN", "On", "Off"}},
    {16, "Pushbutton", {"push", nullptr, "second push", nullptr}},
    {32, "Switch (ON + OFF)", {"On", "Off", "second On", "second Off"}},
    {0, "-", {nullptr, nullptr, nullptr, nullptr}},
};

std::string SlotText(const ConfigImage& image, int slot) {
    const std::string label = SlotLabel(image, slot - 1).substr(1);
    return label.empty() ? "(none)" : label;
}

void ShowModule(const ConfigImage& image, int module) {
    const std::uint8_t function = image.Configuration[ModuleFunctionOffset(module)];
    const ModuleRoles* roles = &kModuleRoles[0];  // the window shows an unknown function like "Encoder"
    std::string functionText = "unknown function " + std::to_string(function);
    for (const ModuleRoles& r : kModuleRoles)
        if (r.functionByte == function) {
            roles = &r;
            functionText = r.name;
        }
    std::printf("Module %d: %s", module, functionText.c_str());
    if (ModuleRow(Encoder(function)).ratioOffered) {
        const std::uint8_t ratio = image.Configuration[ModuleRatioOffset(module)];
        if (ratio == 0) std::printf(", ratio 1:1 (stored as 0)");
        else if (ratio <= kRatioChoiceCount) std::printf(", ratio 1:%u", ratio);
        else std::printf(", unknown ratio %u", ratio);
    }
    std::printf("\n");
    const auto slots = ModuleSlots(module);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (roles->roles[i] && function != 0)
            std::printf("  %s (slot %d): %s\n", roles->roles[i], slots[i], SlotText(image, slots[i]).c_str());
}

void ShowSwitch(const ConfigImage& image, int sw) {
    const std::uint8_t function = image.Configuration[SwitchFunctionOffset(sw)];
    const char* names[] = {"Pushbutton", "ON - OFF", "-"};
    const int index = Switch(function);
    const std::string functionText = index >= 0 ? names[index] : "unknown function " + std::to_string(function);
    std::printf("Switch %d: %s\n", sw, functionText.c_str());
    const SwitchRowState row = SwitchRow(index);
    if (row.onUsable) std::printf("  On (slot %d): %s\n", SwitchOnSlot(sw), SlotText(image, SwitchOnSlot(sw)).c_str());
    if (row.offUsable) std::printf("  Off (slot %d): %s\n", SwitchOffSlot(sw), SlotText(image, SwitchOffSlot(sw)).c_str());
}

}  // namespace

int Check(const std::string& file) {
    ConfigImage image;
    return LoadAndReport(file, image) ? 0 : 1;
}

int Dump(const std::string& file) {
    ConfigImage image;
    const bool loaded = LoadAndReport(file, image);
    PrintBytes("Configuration", image.Configuration);
    PrintBytes("Modifier", image.Modifier);
    PrintBytes("UsageID", image.UsageID);
    return loaded ? 0 : 1;
}

int Show(const std::string& file) {
    ConfigImage image;
    if (!LoadAndReport(file, image)) return 1;
    const auto& block = image.Configuration;
    for (int m = 1; m <= kModuleCount; ++m) ShowModule(image, m);
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) ShowSwitch(image, k);
    std::printf("Length: %u ms\n", block[ConfigByte::Length]);
    std::printf("Space: %u ms\n", block[ConfigByte::Space]);
    const std::uint8_t keySet = block[ConfigByte::KeySet];
    if (keySet == 0) std::printf("Key set: own keys\n");
    else if (keySet == 1) std::printf("Key set: HIDMacros\n");
    else std::printf("Key set: HIDMacros (stored as %u)\n", keySet);
    const std::uint8_t overrun = block[ConfigByte::Overrun];
    if (overrun <= 1) std::printf("Overrun: %s\n", overrun ? "on" : "off");
    else std::printf("Overrun: on (stored as %u)\n", overrun);
    std::printf("Firmware version: %s\n",
                FirmwareVersionText(block[ConfigByte::FirmwareHigh], block[ConfigByte::FirmwareLow]).c_str());
    return 0;
}

}  // namespace velkor::cli
