#pragma once

class wxButton;
class wxString;

namespace velkor {

// Changes the text a button shows, as wxButton::SetLabel does.  GTK builds
// a button's text anew for every change (it replaces the label widget
// inside), which made filling the window with a board's 32 slot labels a
// noticeable part of its start; there only the text of the label it has is
// changed.
// One file per toolkit; elsewhere it is SetLabel.
void SetButtonText(wxButton* button, const wxString& text);

}  // namespace velkor
