#include "model/SlotRoles.h"

#include <array>

#include "model/InputFunctions.h"
#include "model/SlotPlaces.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

// What each slot of a module does under each function, in the order of the
// function choice's items; nullptr: unused.  Slots m, m + 8, m + 16, m + 24.
using ModuleRoles = std::array<const char*, 4>;
constexpr ModuleRoles kModuleRoles[kEncoderChoiceCount] = {
    {N_("UP"), N_("DOWN"), nullptr, nullptr},
    {N_("UP"), N_("DOWN"), N_("second UP"), N_("second DOWN")},
    {N_("UP"), N_("DOWN"), N_("push"), nullptr},
    {N_("UP"), N_("DOWN"), N_("On"), N_("Off")},
    {N_("push"), nullptr, N_("second push"), nullptr},
    {N_("On"), N_("Off"), N_("second On"), N_("second Off")},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

const char* SlotRole(const ConfigImage& image, int slot) {
    const SlotPlace place = PlaceOfSlot(slot);
    if (place.onModule) {
        const int index = Encoder(image.Configuration[ModuleFunctionOffset(place.input)]);
        return kModuleRoles[index >= 0 ? index : 0][static_cast<std::size_t>(place.column)];
    }
    const SwitchRowState row = SwitchRow(Switch(image.Configuration[SwitchFunctionOffset(place.input)]));
    if (place.column == 0) return row.onUsable ? N_("On") : nullptr;
    return row.offUsable ? N_("Off") : nullptr;
}

}  // namespace velkor
