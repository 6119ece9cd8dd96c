// Setters that touch a control only when it shows something else.  GTK lays
// a control out again on every SetLabel or SetSelection, changed or not, and
// the window refresh sets some hundred of them.
#pragma once

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/control.h>

#include "frame/ButtonText.h"

namespace velkor {

// A button's text is changed in place (SetButtonText), not rebuilt.
inline void SetLabelIfChanged(wxControl* control, const wxString& label) {
    if (control->GetLabel() == label) return;
    if (auto* button = wxDynamicCast(control, wxButton))
        SetButtonText(button, label);
    else
        control->SetLabel(label);
}

inline void SetSelectionIfChanged(wxChoice* choice, int index) {
    if (choice->GetSelection() != index) choice->SetSelection(index);
}

}  // namespace velkor
