// Key-stroke timing, overrun and the key set: what the user types and
// toggles goes into the image, and the status says what came of it.
#include <wx/textctrl.h>

#include "frame/StrokeFindings.h"
#include "frame/VelkorFrm.h"
#include "model/TimingValue.h"
#include "model/Translatable.h"

namespace velkor {

void VelkorFrm::WxEdit1Updated(wxCommandEvent& event) { TimingTyped(TimingField::Length, event.GetString()); }

void VelkorFrm::WxEdit2Updated(wxCommandEvent& event) { TimingTyped(TimingField::Space, event.GetString()); }

void VelkorFrm::TimingTyped(TimingField field, const wxString& text) {
    const std::string typed = text.utf8_string();
    parameters_.Took(field, typed);
    state_.Typed(field, typed);
    const TimingFieldFacts& facts = kTimingFields[static_cast<std::size_t>(field)];
    if (const auto value = ParseTimingValue(typed)) image_.Configuration[facts.byte] = *value;
    if (!FieldLookOf(image_, state_, field, words_.Get()).valid) {
        status_.ShowAbout(field, wxGetTranslation(facts.problem));
    } else if (status_.IsAbout(field)) {
        // The problem is gone: the status says what the field holds now,
        // digit by digit while the user types on.
        status_.ShowAbout(field, wxString::Format(wxGetTranslation(facts.corrected), text));
    }
    ShowLooks();
}

bool VelkorFrm::RefusedForTiming(bool showTheField) {
    for (std::size_t f = 0; f < kTimingFieldCount; ++f) {
        const auto field = static_cast<TimingField>(f);
        // A field not built yet shows the stored value once it is: nothing typed.
        if (FieldLookOf(image_, state_, field, words_.Get()).valid) continue;
        status_.ShowAbout(field, wxGetTranslation(kTimingFields[f].problem));
        if (!showTheField) return true;
        // Refused from another page, the user would not see what to mend.
        book_.ShowParameterPage();
        wxTextCtrl* control = parameters_.Field(field);
        control->SetFocus();
        control->SelectAll();
        return true;
    }
    return false;
}

void VelkorFrm::WxButton72Click(wxCommandEvent&) {
    std::uint8_t& overrun = image_.Configuration[ConfigByte::Overrun];
    overrun = overrun != 0 ? 0 : 1;
    ShowLooks();
    SetStatus(overrun != 0 ? _(" Overrun enabled") : _(" Overrun Disabled"));
}

void VelkorFrm::WxButton71Click(wxCommandEvent&) {
    std::uint8_t& keySet = image_.Configuration[ConfigByte::KeySet];
    const bool hidMacros = keySet == 0;  // any non-zero value is the board's own set
    keySet = hidMacros ? 1 : 0;
    state_.KeySetChosen(hidMacros);
    ShowLooks();
    SetStatus(hidMacros ? _(" Default key set for HIDMacros is used") : _(" Customer keys are used"));
}

void VelkorFrm::CheckStrokesClick(wxCommandEvent&) {
    CancelArming();
    const StrokeCheck check = CheckShownStrokes();
    StrokeFindingsDialog dialog(this, check, notes_, words_.Get());
    if (dialog.ShowModal() != wxID_OK) return;
    // Within this click: one edit, which Undo takes back and Save keeps.
    notes_.dismissed = dialog.DismissedKeys(notes_.dismissed);
    ShowLooks();
    const auto left = static_cast<int>(FindingsLeft(check, notes_).size());
    SetStatus(wxString::Format(wxPLURAL(" %d stroke may not reach the program", " %d strokes may not reach the program", left), left));
}

}  // namespace velkor
