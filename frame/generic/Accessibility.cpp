// Accessibility where the toolkit's own accessibility objects are used
// (wxAccessible: Microsoft Active Accessibility on Windows).  Without them a
// control is known by its label alone.
#include <wx/access.h>
#include <wx/window.h>

#include "frame/Accessibility.h"

namespace velkor {

#if wxUSE_ACCESSIBILITY

namespace {

class NamedAccessible final : public wxAccessible {
public:
    explicit NamedAccessible(wxWindow* control) : wxAccessible(control) {}

    wxString name;
    wxString problem;  // not empty: the field holds what it cannot take
    wxString description;
    bool toggle = false;
    bool pressed = false;
    bool statusLine = false;

    wxAccStatus GetName(int childId, wxString* result) override {
        if (childId != wxACC_SELF || name.empty()) return wxACC_NOT_IMPLEMENTED;
        *result = name;
        return wxACC_OK;
    }
    // Active Accessibility has no state for an invalid entry: the
    // description, which screen readers read after the name, says it, and
    // otherwise what a slot's key types on this computer.
    wxAccStatus GetDescription(int childId, wxString* result) override {
        const wxString& said = problem.empty() ? description : problem;
        if (childId != wxACC_SELF || said.empty()) return wxACC_NOT_IMPLEMENTED;
        *result = said;
        return wxACC_OK;
    }
    // A toggle is a push button that is pressed or not, as Windows' own
    // toggle buttons say it: a check button's state would be read as
    // "not checked" even while it is pressed.
    wxAccStatus GetRole(int childId, wxAccRole* role) override {
        if (childId != wxACC_SELF || (!toggle && !statusLine)) return wxACC_NOT_IMPLEMENTED;
        *role = statusLine ? wxROLE_SYSTEM_STATUSBAR : wxROLE_SYSTEM_PUSHBUTTON;
        return wxACC_OK;
    }
    wxAccStatus GetState(int childId, long* state) override {
        if (childId != wxACC_SELF || !toggle) return wxACC_NOT_IMPLEMENTED;
        *state = (pressed ? wxACC_STATE_SYSTEM_PRESSED : 0) | (GetWindow()->IsEnabled() ? 0 : wxACC_STATE_SYSTEM_UNAVAILABLE) |
                 wxACC_STATE_SYSTEM_FOCUSABLE | (GetWindow()->HasFocus() ? wxACC_STATE_SYSTEM_FOCUSED : 0);
        return wxACC_OK;
    }
};

NamedAccessible* AccessibleOf(wxWindow* control) {
    if (!control) return nullptr;
    auto* accessible = dynamic_cast<NamedAccessible*>(control->GetAccessible());
    if (!accessible) {
        accessible = new NamedAccessible(control);
        control->SetAccessible(accessible);  // the control owns it
    }
    return accessible;
}

}  // namespace

// wxWidgets relates no text to the control made after it here.
void NameControlsOnlyByTheirOwnNames() {}

// Sets one of the texts a screen reader reads and tells it of the change.
static void SetAccessibleText(wxWindow* control, wxString NamedAccessible::*text, const wxString& value, int change) {
    if (NamedAccessible* accessible = AccessibleOf(control)) {
        accessible->*text = value;
        wxAccessible::NotifyEvent(change, control, wxOBJID_CLIENT, wxACC_SELF);
    }
}

void SetAccessibleName(wxWindow* control, const wxString& name) {
    SetAccessibleText(control, &NamedAccessible::name, name, wxACC_EVENT_OBJECT_NAMECHANGE);
}

wxString AccessibleName(wxWindow* control) {
    NamedAccessible* accessible = AccessibleOf(control);
    return accessible && !accessible->name.empty() ? accessible->name : (control ? control->GetLabel() : wxString());
}

void SetAccessibleDescription(wxWindow* control, const wxString& description) {
    SetAccessibleText(control, &NamedAccessible::description, description, wxACC_EVENT_OBJECT_DESCRIPTIONCHANGE);
}

wxString AccessibleDescription(wxWindow* control) {
    NamedAccessible* accessible = AccessibleOf(control);
    return accessible ? accessible->description : wxString();
}

// Active Accessibility gives a button no image of its own: the description,
// which carries the same reason, says it.
void SetAccessibleImageDescription(wxWindow*, const wxString&) {}
wxString AccessibleImageDescription(wxWindow*) { return {}; }

void MakeAccessibleToggle(wxWindow* control) {
    if (NamedAccessible* accessible = AccessibleOf(control)) accessible->toggle = true;
}

void SetAccessiblePressed(wxWindow* control, bool pressed) {
    NamedAccessible* accessible = AccessibleOf(control);
    if (!accessible || accessible->pressed == pressed) return;
    accessible->pressed = pressed;
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_STATECHANGE, control, wxOBJID_CLIENT, wxACC_SELF);
}

bool AccessiblePressed(wxWindow* control) {
    NamedAccessible* accessible = AccessibleOf(control);
    return accessible && accessible->pressed;
}

void SetAccessibleProblem(wxWindow* field, const wxString& problem) {
    NamedAccessible* accessible = AccessibleOf(field);
    const wxString text = problem.Strip(wxString::both);
    if (!accessible || accessible->problem == text) return;
    accessible->problem = text;
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_DESCRIPTIONCHANGE, field, wxOBJID_CLIENT, wxACC_SELF);
}

bool AccessibleInvalid(wxWindow* field) {
    NamedAccessible* accessible = AccessibleOf(field);
    return accessible && !accessible->problem.empty();
}

void MakeAccessibleStatusLine(wxWindow* statusLine) {
    if (NamedAccessible* accessible = AccessibleOf(statusLine)) accessible->statusLine = true;
}

void AnnounceStatus(wxWindow* statusLine, const wxString& text) {
    SetAccessibleName(statusLine, text.Strip(wxString::both));
    // Screen readers speak an alert of the status bar wherever the focus is.
    if (statusLine && !text.Strip(wxString::both).empty())
        wxAccessible::NotifyEvent(wxACC_EVENT_SYSTEM_ALERT, statusLine, wxOBJID_CLIENT, wxACC_SELF);
}

#else  // the toolkit has no accessibility objects

void NameControlsOnlyByTheirOwnNames() {}
void SetAccessibleName(wxWindow*, const wxString&) {}
wxString AccessibleName(wxWindow* control) { return control ? control->GetLabel() : wxString(); }
void SetAccessibleDescription(wxWindow*, const wxString&) {}
wxString AccessibleDescription(wxWindow*) { return {}; }
void SetAccessibleImageDescription(wxWindow*, const wxString&) {}
wxString AccessibleImageDescription(wxWindow*) { return {}; }
void MakeAccessibleToggle(wxWindow*) {}
void SetAccessiblePressed(wxWindow*, bool) {}
bool AccessiblePressed(wxWindow*) { return false; }
void SetAccessibleProblem(wxWindow*, const wxString&) {}
bool AccessibleInvalid(wxWindow*) { return false; }
void MakeAccessibleStatusLine(wxWindow*) {}
void AnnounceStatus(wxWindow*, const wxString&) {}

#endif

}  // namespace velkor
