// Encoder modules and switches 17 to 32: their function and ratio choices,
// and which of their slot buttons are usable.
#include <wx/choice.h>

#include "frame/VelkorFrm.h"
#include "model/InputFunctions.h"

namespace velkor {
namespace {

void SetSelectionIfChanged(wxChoice* choice, int index) {
    if (choice->GetSelection() != index) choice->SetSelection(index);
}

}  // namespace

void VelkorFrm::ModuleFunctionPicked(int module) {
    if (const auto byte = EncoderFunctionByte(ModuleFunctionChoice(module)->GetSelection()))
        image_.Configuration[ModuleFunctionOffset(module)] = *byte;
    UpdateModuleRow(module);
}

void VelkorFrm::RatioPicked(int module) {
    if (const auto byte = RatioByte(RatioChoice(module)->GetSelection())) image_.Configuration[ModuleRatioOffset(module)] = *byte;
}

void VelkorFrm::UpdateModuleRow(int module) {
    const ModuleRowState row = ModuleRow(ModuleFunctionChoice(module)->GetSelection());
    const auto slots = ModuleSlots(module);
    for (std::size_t i = 0; i < slots.size(); ++i) SetSlotUsable(slots[i], row.slotUsable[i]);
    wxChoice* ratio = RatioChoice(module);
    // The ratio byte keeps its value while the choice is not offered.
    SetSelectionIfChanged(ratio, row.ratioOffered ? RatioChoiceIndex(image_.Configuration[ModuleRatioOffset(module)]) : kNoSelection);
    ratio->Enable(row.ratioOffered);
}

void VelkorFrm::SwitchFunctionPicked(int sw) {
    if (const auto byte = SwitchFunctionByte(SwitchFunctionChoice(sw)->GetSelection()))
        image_.Configuration[SwitchFunctionOffset(sw)] = *byte;
    UpdateSwitchRow(sw);
}

void VelkorFrm::UpdateSwitchRow(int sw) {
    const SwitchRowState row = SwitchRow(SwitchFunctionChoice(sw)->GetSelection());
    SetSlotUsable(SwitchOnSlot(sw), row.onUsable);
    SetSlotUsable(SwitchOffSlot(sw), row.offUsable);
}

}  // namespace velkor
