// Key-stroke timing, overrun, the key set and the firmware version.
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frame/AccessibleNames.h"
#include "frame/Accessibility.h"
#include "frame/ChangeOnlySetters.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "model/TimingValue.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

const wxColour kOwnKeysColour = ColourOf(layout::kOwnKeysColour);
const wxColour kHidMacrosColour = ColourOf(layout::kHidMacrosColour);
const wxColour kInvalidFieldColour = ColourOf(layout::kInvalidFieldColour);

}  // namespace

void VelkorFrm::WxEdit1Updated(wxCommandEvent& event) { TimingTyped(WxEdit1, event.GetString()); }

void VelkorFrm::WxEdit2Updated(wxCommandEvent& event) { TimingTyped(WxEdit2, event.GetString()); }

std::array<VelkorFrm::TimingField, 2> VelkorFrm::TimingFields() const {
    return {{{WxEdit1, ConfigByte::Length, N_(" Length must be 1 to 250 ms"), N_(" Length %s ms")},
             {WxEdit2, ConfigByte::Space, N_(" Space must be 1 to 250 ms"), N_(" Space %s ms")}}};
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
        SetAccessibleProblem(control, valid ? wxString() : wxGetTranslation(field.problem));
        if (!valid) {
            SetStatus(wxGetTranslation(field.problem));
        } else if (StatusIsAbout(field)) {
            // The problem is gone: the status says what the field holds now,
            // digit by digit while the user types on.
            SetStatus(wxString::Format(wxGetTranslation(field.corrected), text));
        }
    }
}

bool VelkorFrm::StatusIsAbout(const TimingField& field) const {
    const wxString status = StatusText();
    const wxString corrected = wxString::FromUTF8(field.corrected);
    return status == wxGetTranslation(field.problem) ||
           (status.StartsWith(corrected.BeforeFirst('%')) && status.EndsWith(corrected.AfterFirst('%').Mid(1)));
}

const char* VelkorFrm::TimingProblem() const {
    // A field not built yet shows the stored value once it is: nothing typed.
    for (const TimingField& field : TimingFields())
        if (field.control && !TimingFieldValid(field, field.control->GetValue())) return field.problem;
    return nullptr;
}

bool VelkorFrm::RefusedForTiming() {
    for (const TimingField& field : TimingFields()) {
        if (!field.control || TimingFieldValid(field, field.control->GetValue())) continue;
        SetStatus(wxGetTranslation(field.problem));
        // Refused from another page, the user would not see what to mend.
        const int page = Notebook->FindPage(ParameterPage);
        if (page != wxNOT_FOUND && Notebook->GetSelection() != page) Notebook->SetSelection(static_cast<std::size_t>(page));
        field.control->SetFocus();
        field.control->SelectAll();
        return true;
    }
    return false;
}

void VelkorFrm::WxButton72Click(wxCommandEvent&) {
    std::uint8_t& overrun = image_.Configuration[ConfigByte::Overrun];
    overrun = overrun != 0 ? 0 : 1;
    ShowOverrun(overrun != 0);
    SetStatus(overrun != 0 ? _(" Overrun enabled") : _(" Overrun Disabled"));
}

void VelkorFrm::ShowOverrun(bool on) {
    // Its label says ON or OFF; a screen reader hears a toggle, pressed while on.
    pages_.ShowText(ids::WxButton72, wxGetTranslation(on ? "ON" : "OFF"));
    if (WxButton72) SetAccessiblePressed(WxButton72, on);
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
    // The label says what a click does; the name says also which set is in use.
    SetAccessibleName(WxButton71, wxString::Format(wxGetTranslation(hidMacros ? layout::kHidMacrosInUseName : layout::kOwnKeysInUseName),
                                                   WxButton71->GetLabel().BeforeFirst('-').Strip(wxString::both)));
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
        ShowKeySetLook(false, N_("Use HidMacros -->"));
        EnableButtons();
        SetStatus(_(" Customer keys are used"));
    } else {
        keySet = 1;
        ShowKeySetLook(true, N_("Use My Own Keys -->"));
        DisableButtons();
        SetStatus(_(" Default key set for HIDMacros is used"));
    }
}

}  // namespace velkor
