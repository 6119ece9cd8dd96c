// Key-stroke timing, overrun, the key set and the firmware version.
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frame/Accessibility.h"
#include "frame/ChangeOnlySetters.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "model/TimingValue.h"

namespace velkor {
namespace {

const wxColour kOwnKeysColour = ColourOf(layout::kOwnKeysColour);
const wxColour kHidMacrosColour = ColourOf(layout::kHidMacrosColour);
const wxColour kInvalidFieldColour = ColourOf(layout::kInvalidFieldColour);

}  // namespace

void VelkorFrm::WxEdit1Updated(wxCommandEvent& event) { TimingTyped(WxEdit1, event.GetString()); }

void VelkorFrm::WxEdit2Updated(wxCommandEvent& event) { TimingTyped(WxEdit2, event.GetString()); }

std::array<VelkorFrm::TimingField, 2> VelkorFrm::TimingFields() const {
    return {{{WxEdit1, ConfigByte::Length, " Length must be 1 to 250 ms"},
             {WxEdit2, ConfigByte::Space, " Space must be 1 to 250 ms"}}};
}

bool VelkorFrm::TimingFieldValid(const TimingField& field, const wxString& text) const {
    // A value from a board or a file is shown and carried as it is, in or
    // out of range; only what the user types must fit.
    return ParseTimingValue(text.utf8_string()) || text == wxString::Format("%u", image_.Configuration[field.byte]);
}

void VelkorFrm::TimingTyped(wxTextCtrl* control, const wxString& text) {
    for (const TimingField& field : TimingFields()) {
        if (field.control != control) continue;
        if (const auto value = ParseTimingValue(text.utf8_string())) image_.Configuration[field.byte] = *value;
        const bool valid = TimingFieldValid(field, text);
        const wxColour& look = valid ? wxNullColour : kInvalidFieldColour;
        if (valid != (control->GetBackgroundColour() != kInvalidFieldColour)) {
            control->SetBackgroundColour(look);
            control->Refresh();
        }
        if (!valid) SetStatus(field.problem);
    }
}

const char* VelkorFrm::TimingProblem() const {
    // A field not built yet shows the stored value once it is: nothing typed.
    for (const TimingField& field : TimingFields())
        if (field.control && !TimingFieldValid(field, field.control->GetValue())) return field.problem;
    return nullptr;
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
    pages_.ShowText(ids::WxEdit1, wxString::Format("%u", image_.Configuration[ConfigByte::Length]));
    pages_.ShowText(ids::WxEdit2, wxString::Format("%u", image_.Configuration[ConfigByte::Space]));
}

void VelkorFrm::ShowKeySetLook(bool hidMacros, const char* label) {
    // Yellow with dark text in every theme; the own keys' white only in a light one.
    if (hidMacros)
        SetBackgroundWithInk(WxButton71, kHidMacrosColour);
    else
        SetThemedBackground(WxButton71, kOwnKeysColour);
    SetLabelIfChanged(WxButton71, wxGetTranslation(label));
    SetAccessibleName(WxButton71, WxButton71->GetLabel());
    if (IsShown()) FitKeySetButton();  // else once shown, when the toolkit has its style at hand
}

void VelkorFrm::FitKeySetButton() {
    // The longer label may not fit where the system's font is wider than the
    // layout's (Windows' is): the button then grows to its left, where there
    // is room, and keeps its right edge under the table's.
    const wxRect place = WxButton71->GetRect();
    const int needed = WxButton71->GetBestSize().x;
    if (needed > place.width) WxButton71->SetSize(place.GetRight() + 1 - needed, place.y, needed, place.height);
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
