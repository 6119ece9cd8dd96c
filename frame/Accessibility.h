// What a screen reader learns about a control beyond what it shows: its
// meaning (a slot button shows only "ctl+F1"; its name says which slot that
// is), whether a slot waits for a key, and what the status line says.
// One file per toolkit implements these; elsewhere they do what the toolkit
// allows.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace velkor {

void SetAccessibleName(wxWindow* control, const wxString& name);
// The name an assistive technology reads for the control.
wxString AccessibleName(wxWindow* control);

// What a screen reader adds after the name when asked for more ("Types “z”
// on this computer (German)"); empty: nothing.
void SetAccessibleDescription(wxWindow* control, const wxString& description);
wxString AccessibleDescription(wxWindow* control);

// A slot button is a toggle for the user: pressed while it waits for a key.
void MakeAccessibleToggle(wxWindow* control);
void SetAccessiblePressed(wxWindow* control, bool pressed);
bool AccessiblePressed(wxWindow* control);

// The status line reads as a status bar named by its text; every new text is
// announced as a change of that name.
void MakeAccessibleStatusLine(wxWindow* statusLine);
void AnnounceStatus(wxWindow* statusLine, const wxString& text);

}  // namespace velkor
