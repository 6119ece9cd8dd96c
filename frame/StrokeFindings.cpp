#include "frame/StrokeFindings.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "frame/layout/AccessibleNames.h"

namespace velkor {

std::string FindingRowText(const StrokeFinding& finding, const Words& words) {
    const FindingWords findingWords = FindingWordsOf(words);
    std::vector<std::string> slots;
    std::string places;
    for (const int slot : finding.slots) {
        slots.push_back(std::to_string(slot));
        places += (places.empty() ? "" : "; ") + layout::SlotName(slot);
    }
    const std::string stroke = finding.usage == 0 && finding.modifiers == 0
                                   ? wxGetTranslation("(empty)").utf8_string()
                                   : StrokeText(finding.modifiers, finding.usage, findingWords);
    // TRANSLATORS: a finding of the stroke check: its slots, their places, the stroke, the reason and where it applies.
    wxString row = wxString::Format(finding.slots.size() > 1 ? _("Slots %s (%s), %s: %s (%s)") : _("Slot %s (%s), %s: %s (%s)"),
                                    wxString::FromUTF8(ListText(slots, findingWords)), wxString::FromUTF8(places),
                                    wxString::FromUTF8(stroke), wxString::FromUTF8(FindingReason(finding, findingWords)),
                                    wxString::FromUTF8(FindingWhere(finding, findingWords)));
    return row.utf8_string();
}

StrokeFindingsDialog::StrokeFindingsDialog(wxWindow* parent, const StrokeCheck& check, const Annotations& notes, const Words& words)
    : wxDialog(parent, wxID_ANY, _("Strokes that may not reach the program"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxString intro = check.findings.empty() ? _("Every stroke in use should reach the program.")
                                            : _("Tick a finding to dismiss it: it stays quiet, also in the configuration's file, "
                                                "until its slots or its stroke change.");
    if (check.ownKeySet) intro = _("The board sends its own key set: only strokes assigned twice are checked.") + "\n" + intro;
    auto* text = new wxStaticText(this, wxID_ANY, intro);
    text->Wrap(FromDIP(560));
    sizer->Add(text, wxSizerFlags().Border(wxALL).Expand());
    list_ = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(640, 220)));
    for (const StrokeFinding& finding : check.findings) {
        const int row = list_->Append(wxString::FromUTF8(FindingRowText(finding, words)));
        list_->Check(static_cast<unsigned>(row), notes.dismissed.count(finding.key) > 0);
        keys_.push_back(finding.key);
    }
    if (!keys_.empty()) list_->SetSelection(0);
    sizer->Add(list_, wxSizerFlags(1).Border(wxLEFT | wxRIGHT).Expand());
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Border(wxALL).Expand());
    SetSizerAndFit(sizer);
    list_->SetFocus();
}

std::vector<wxString> StrokeFindingsDialog::Rows() const {
    std::vector<wxString> rows;
    for (unsigned i = 0; i < list_->GetCount(); ++i) rows.push_back(list_->GetString(i));
    return rows;
}

bool StrokeFindingsDialog::Dismissed(std::size_t row) const { return list_->IsChecked(static_cast<unsigned>(row)); }

void StrokeFindingsDialog::Dismiss(std::size_t row, bool dismissed) { list_->Check(static_cast<unsigned>(row), dismissed); }

std::set<std::string> StrokeFindingsDialog::DismissedKeys(const std::set<std::string>& before) const {
    std::set<std::string> keys = before;
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        if (Dismissed(row))
            keys.insert(keys_[row]);
        else
            keys.erase(keys_[row]);
    }
    return keys;
}

}  // namespace velkor
