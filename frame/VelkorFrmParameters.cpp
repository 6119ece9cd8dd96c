// Key-stroke timing, overrun, the key set, the firmware version, and the
// refresh of the whole window from the image.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frame/ChangeOnlySetters.h"
#include "frame/VelkorFrm.h"
#include "model/FirmwareVersion.h"
#include "model/InputFunctions.h"
#include "model/TextToByte.h"

namespace velkor {
namespace {

const wxColour kOwnKeysColour(255, 255, 255);
const wxColour kHidMacrosColour(255, 255, 0);

}  // namespace

void VelkorFrm::WxEdit1Updated(wxCommandEvent& event) {
    image_.Configuration[ConfigByte::Length] = TextToByte(event.GetString().utf8_string());
}

void VelkorFrm::WxEdit2Updated(wxCommandEvent& event) {
    image_.Configuration[ConfigByte::Space] = TextToByte(event.GetString().utf8_string());
}

void VelkorFrm::WxButton72Click(wxCommandEvent&) {
    std::uint8_t& overrun = image_.Configuration[ConfigByte::Overrun];
    if (overrun != 0) {
        overrun = 0;
        WxButton72->SetLabel(wxGetTranslation("OFF"));
        SetStatus(" Overrun Disabled");
    } else {
        overrun = 1;
        WxButton72->SetLabel(wxGetTranslation("ON"));
        SetStatus(" Overrun enabled");
    }
}

void VelkorFrm::ShowTimingFields() {
    // Setting a field raises its text event, which stores the same value back.
    for (const auto& [field, byte] : {std::pair{WxEdit1, ConfigByte::Length}, std::pair{WxEdit2, ConfigByte::Space}}) {
        const wxString text = wxString::Format("%u", image_.Configuration[byte]);
        if (field->GetValue() != text) field->SetValue(text);
    }
}

void VelkorFrm::ShowKeySetLook(bool hidMacros, const char* label) {
    const wxColour& colour = hidMacros ? kHidMacrosColour : kOwnKeysColour;
    if (WxButton71->GetBackgroundColour() != colour) WxButton71->SetBackgroundColour(colour);
    SetLabelIfChanged(WxButton71, wxGetTranslation(label));
}

void VelkorFrm::WxButton71Click(wxCommandEvent&) {
    std::uint8_t& keySet = image_.Configuration[ConfigByte::KeySet];
    if (keySet != 0) {  // any non-zero value is the board's own set
        keySet = 0;
        ShowKeySetLook(false, "Use HidMacros -->");
        EnableButtons();
        SetStatus(" Customer keys are used");
    } else {
        keySet = 1;
        ShowKeySetLook(true, "Use My Own Keys -->");
        DisableButtons();
        SetStatus(" Default key set for HIDMacros is used");
    }
}

void VelkorFrm::UpdateButtons() {
    // Every setter below runs only when the control shows something else:
    // GTK lays a control out again even for an unchanged label.
    const ImageBytes& block = image_.Configuration;
    // Each function choice is set before its row is planned: a row follows
    // its choice's selection, as it does after a pick.
    SlotUsability slots;
    for (int m = 1; m <= kModuleCount; ++m) {
        SetSelectionIfChanged(ModuleFunctionChoice(m), Encoder(block[ModuleFunctionOffset(m)]));
        PlanModuleRow(m, slots);
    }
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) {
        SetSelectionIfChanged(SwitchFunctionChoice(k), Switch(block[SwitchFunctionOffset(k)]));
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
    SetLabelIfChanged(WxButton72, wxGetTranslation(block[ConfigByte::Overrun] != 0 ? "ON" : "OFF"));
    SetLabelIfChanged(WxStaticText6, FirmwareVersionText(block[ConfigByte::FirmwareHigh], block[ConfigByte::FirmwareLow]));
}

}  // namespace velkor
