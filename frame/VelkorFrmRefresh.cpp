// The refresh of the whole window from the configuration image.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "frame/ChangeOnlySetters.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "model/FirmwareVersion.h"
#include "model/InputFunctions.h"

namespace velkor {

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
        ShowKeySetLook(false, "Use HidMacros -->");
    } else {
        ShowKeySetLook(true, "Use My Own Keys ->");
        // Only the value the toggle itself writes locks the slots; a larger
        // one shows the look its next click leaves.
        if (keySet == 1) DisableButtons();
    }
    pages_.ShowText(ids::WxButton72, wxGetTranslation(block[ConfigByte::Overrun] != 0 ? "ON" : "OFF"));
    pages_.ShowText(ids::WxStaticText6, FirmwareVersionText(block[ConfigByte::FirmwareHigh], block[ConfigByte::FirmwareLow]));
}

}  // namespace velkor
