// What a screen reader learns about a control beyond what it shows: its
// meaning (a slot button shows only "ctl+F1"; its name says which slot that
// is), whether a slot waits for a key or Overrun is on, whether a field holds
// what it cannot take, and each new text of the status line.
// One file per toolkit implements these; elsewhere they do what the toolkit
// allows.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace velkor {

// Every control is known by the name the window gives it (or its own text),
// never by the text that happens to have been made just before it: the
// toolkit would otherwise read that text in the name's place.  Called once,
// before the first control is made.
void NameControlsOnlyByTheirOwnNames();

void SetAccessibleName(wxWindow* control, const wxString& name);
// The name an assistive technology reads for the control.
wxString AccessibleName(wxWindow* control);

// What a screen reader adds after the name when asked for more ("Types “z”
// on this computer (German)"); empty: nothing.
void SetAccessibleDescription(wxWindow* control, const wxString& description);
wxString AccessibleDescription(wxWindow* control);

// What the image a button shows beside its label means (a slot's mark:
// why its stroke may not reach the program); empty: it means nothing.
void SetAccessibleImageDescription(wxWindow* button, const wxString& description);
wxString AccessibleImageDescription(wxWindow* button);

// A slot button is a toggle for the user: pressed while it waits for a key.
// So is Overrun: pressed while on.
void MakeAccessibleToggle(wxWindow* control);
void SetAccessiblePressed(wxWindow* control, bool pressed);
bool AccessiblePressed(wxWindow* control);

// A field that holds what it cannot take is an invalid entry, and its
// description says why; an empty problem makes it valid again.
void SetAccessibleProblem(wxWindow* field, const wxString& problem);
bool AccessibleInvalid(wxWindow* field);

// The status line reads as a status bar named by its text; every new text is
// also announced, so that a screen reader speaks it wherever the focus is.
void MakeAccessibleStatusLine(wxWindow* statusLine);
void AnnounceStatus(wxWindow* statusLine, const wxString& text);

}  // namespace velkor
