// The list of the strokes that may not reach the program ("Check
// strokes…" on the Parameter page): every finding of the stroke check with
// its slots, reason and where it applies, each ticked to dismiss it or
// unticked to heed it again.  The window keeps what the user ticked with the
// configuration's names and notes.
#pragma once

#include <wx/dialog.h>

#include <set>
#include <string>
#include <vector>

#include "frame/looks/PageLooks.h"
#include "model/StrokeCheck.h"

class wxCheckListBox;

namespace velkor {

class StrokeFindingsDialog final : public wxDialog {
public:
    StrokeFindingsDialog(wxWindow* parent, const StrokeCheck& check, const Annotations& notes, const Words& words);

    // One row a finding, as listed, and whether it is ticked as dismissed.
    std::vector<wxString> Rows() const;
    bool Dismissed(std::size_t row) const;
    void Dismiss(std::size_t row, bool dismissed);
    // The dismissals as ticked, for the findings listed: the others the
    // user dismissed stay as they were.
    std::set<std::string> DismissedKeys(const std::set<std::string>& before) const;

private:
    wxCheckListBox* list_;
    std::vector<std::string> keys_;  // of each row
};

// A row's text: "Slots 3 and 11 (Module 3, UP/On; Module 3, DOWN/Off), ctl+Z: reason (where)".
std::string FindingRowText(const StrokeFinding& finding, const Words& words);

}  // namespace velkor
