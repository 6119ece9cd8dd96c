// Encoder modules and switches 17 to 32: their function and ratio choices,
// and which of their slot buttons are usable; and the refresh of the whole
// window from the configuration image.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "frame/ChangeOnlySetters.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "model/FirmwareVersion.h"
#include "model/InputFunctions.h"
#include "model/Translatable.h"

namespace velkor {

void VelkorFrm::ModuleFunctionPicked(int module) {
    if (const auto byte = EncoderFunctionByte(ModuleFunctionChoice(module)->GetSelection()))
        image_.Configuration[ModuleFunctionOffset(module)] = *byte;
}

void VelkorFrm::RatioPicked(int module) {
    if (const auto byte = RatioByte(RatioChoice(module)->GetSelection())) image_.Configuration[ModuleRatioOffset(module)] = *byte;
}

void VelkorFrm::UpdateModuleRow(int module) {
    SlotUsability slots;
    PlanModuleRow(module, slots);
    ApplySlotUsability(slots);
}

void VelkorFrm::PlanModuleRow(int module, SlotUsability& slots) {
    // From the byte, not from what the choice shows: a pick has just stored it.
    const ModuleRowState row = ModuleRow(Encoder(image_.Configuration[ModuleFunctionOffset(module)]));
    const auto moduleSlots = ModuleSlots(module);
    for (std::size_t i = 0; i < moduleSlots.size(); ++i) slots[moduleSlots[i] - 1] = row.slotUsable[i];
    wxChoice* ratio = RatioChoice(module);
    // The ratio byte keeps its value while the choice is not offered.
    SetSelectionIfChanged(ratio, row.ratioOffered ? RatioChoiceIndex(image_.Configuration[ModuleRatioOffset(module)]) : kNoSelection);
    ratio->Enable(row.ratioOffered);
}

void VelkorFrm::SwitchFunctionPicked(int sw) {
    if (const auto byte = SwitchFunctionByte(SwitchFunctionChoice(sw)->GetSelection()))
        image_.Configuration[SwitchFunctionOffset(sw)] = *byte;
}

void VelkorFrm::UpdateSwitchRow(int sw) {
    SlotUsability slots;
    PlanSwitchRow(sw, slots);
    ApplySlotUsability(slots);
}

void VelkorFrm::PlanSwitchRow(int sw, SlotUsability& slots) {
    const SwitchRowState row = SwitchRow(Switch(image_.Configuration[SwitchFunctionOffset(sw)]));
    slots[SwitchOnSlot(sw) - 1] = row.onUsable;
    slots[SwitchOffSlot(sw) - 1] = row.offUsable;
}

void VelkorFrm::ApplySlotUsability(const SlotUsability& slots) {
    // GTK restyles every button created after a relabelled one on its page;
    // going from the last slot to the first keeps that work to a minimum.
    for (int slot = kSlotCount; slot >= 1; --slot)
        if (const auto usable = slots[static_cast<std::size_t>(slot - 1)]) SetSlotUsable(slot, *usable);
}


void VelkorFrm::UpdateButtons() {
    // Every setter below runs only when the control shows something else:
    // GTK lays a control out again even for an unchanged label.  A control
    // of a page not built yet keeps the value for when it is.
    const ImageBytes& block = image_.Configuration;
    SlotUsability slots;
    for (int m = 1; m <= kModuleCount; ++m) {
        pages_.ShowSelection(ids::kModuleFunctionChoice[static_cast<std::size_t>(m - 1)],
                             Encoder(block[ModuleFunctionOffset(m)]));
        PlanModuleRow(m, slots);
    }
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) {
        pages_.ShowSelection(ids::kSwitchFunctionChoice[static_cast<std::size_t>(k - kFirstSwitch)],
                             Switch(block[SwitchFunctionOffset(k)]));
        PlanSwitchRow(k, slots);
    }
    ApplySlotUsability(slots);
    ShowTimingFields();
    const std::uint8_t keySet = block[ConfigByte::KeySet];
    if (keySet == 0) {
        ShowKeySetLook(false, N_("Use HidMacros -->"));
    } else {
        ShowKeySetLook(true, N_("Use My Own Keys ->"));
        // Only the value the toggle itself writes locks the slots; a larger
        // one shows the look its next click leaves.
        if (keySet == 1) DisableButtons();
    }
    ShowOverrun(block[ConfigByte::Overrun] != 0);
    pages_.ShowText(ids::WxStaticText6, FirmwareVersionText(block[ConfigByte::FirmwareHigh], block[ConfigByte::FirmwareLow]));
}

}  // namespace velkor
