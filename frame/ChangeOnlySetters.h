// Setters that touch a control only when it shows something else.  GTK lays
// a control out again on every SetLabel or SetSelection, changed or not, and
// the window refresh sets some hundred of them.
#pragma once

#include <wx/choice.h>
#include <wx/control.h>

namespace velkor {

inline void SetLabelIfChanged(wxControl* control, const wxString& label) {
    if (control->GetLabel() != label) control->SetLabel(label);
}

inline void SetSelectionIfChanged(wxChoice* choice, int index) {
    if (choice->GetSelection() != index) choice->SetSelection(index);
}

}  // namespace velkor
