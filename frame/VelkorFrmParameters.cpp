// Key-stroke timing, overrun, the key set and the firmware version.
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frame/ChangeOnlySetters.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "model/TextToByte.h"

namespace velkor {
namespace {

const wxColour kOwnKeysColour = ColourOf(layout::kOwnKeysColour);
const wxColour kHidMacrosColour = ColourOf(layout::kHidMacrosColour);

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
    ShowText(WxEdit1, ids::WxEdit1, wxString::Format("%u", image_.Configuration[ConfigByte::Length]));
    ShowText(WxEdit2, ids::WxEdit2, wxString::Format("%u", image_.Configuration[ConfigByte::Space]));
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

}  // namespace velkor
