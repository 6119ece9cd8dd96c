#include "model/SlotPlaces.h"

#include "model/InputFunctions.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

constexpr const char* kModuleColumns[] = {N_("UP/On"), N_("DOWN/Off"), N_("second UP/On"), N_("second DOWN/Off")};
constexpr const char* kSwitchColumns[] = {N_("On"), N_("Off")};

constexpr int kFirstSwitchSlot = 4 * kModuleCount + 1;  // slots 1..32 belong to the modules

}  // namespace

SlotPlace PlaceOfSlot(int slot) {
    if (slot < kFirstSwitchSlot) return {true, (slot - 1) % kModuleCount + 1, (slot - 1) / kModuleCount};
    // Four blocks of eight: On of 17-24, Off of 17-24, On of 25-32, Off of 25-32.
    const int block = (slot - kFirstSwitchSlot) / 8;
    const int row = (slot - kFirstSwitchSlot) % 8;
    return {false, kFirstSwitch + (block / 2) * 8 + row, block % 2};
}

const char* SlotColumnName(int slot) {
    const SlotPlace place = PlaceOfSlot(slot);
    return place.onModule ? kModuleColumns[place.column] : kSwitchColumns[place.column];
}

std::string SlotPlaceName(int slot) {
    const SlotPlace place = PlaceOfSlot(slot);
    return (place.onModule ? "Module " : "Switch ") + std::to_string(place.input) + ", " + SlotColumnName(slot);
}

bool SlotInUse(const ConfigImage& image, int slot) {
    const SlotPlace place = PlaceOfSlot(slot);
    if (place.onModule) {
        const ModuleRowState row = ModuleRow(Encoder(image.Configuration[ModuleFunctionOffset(place.input)]));
        return row.slotUsable[static_cast<std::size_t>(place.column)];
    }
    const SwitchRowState row = SwitchRow(Switch(image.Configuration[SwitchFunctionOffset(place.input)]));
    return place.column == 0 ? row.onUsable : row.offUsable;
}

}  // namespace velkor
