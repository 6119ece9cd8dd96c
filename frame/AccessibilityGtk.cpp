// Accessibility through ATK, which GTK gives every widget and the AT-SPI
// bridge carries to screen readers such as Orca.
#include <gtk/gtk.h>
#include <wx/window.h>

#include "frame/Accessibility.h"

namespace velkor {
namespace {

constexpr const char kPressedKey[] = "velkor-pressed";

AtkObject* AccessibleOf(wxWindow* control) {
    GtkWidget* widget = control ? control->GetHandle() : nullptr;
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

// GTK computes a button's states afresh on every query; the pressed state of
// a slot is added on top for the objects that carry it.
using RefStateSet = AtkStateSet* (*)(AtkObject*);
RefStateSet g_toolkitRefStateSet = nullptr;

AtkStateSet* RefStateSetWithPressed(AtkObject* accessible) {
    AtkStateSet* states = g_toolkitRefStateSet(accessible);
    if (g_object_get_data(G_OBJECT(accessible), kPressedKey)) atk_state_set_add_state(states, ATK_STATE_PRESSED);
    return states;
}

}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name) {
    if (AtkObject* accessible = AccessibleOf(control)) atk_object_set_name(accessible, name.utf8_str());
}

wxString AccessibleName(wxWindow* control) {
    AtkObject* accessible = AccessibleOf(control);
    const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

void MakeAccessibleToggle(wxWindow* control) {
    AtkObject* accessible = AccessibleOf(control);
    if (!accessible) return;
    atk_object_set_role(accessible, ATK_ROLE_TOGGLE_BUTTON);
    AtkObjectClass* type = ATK_OBJECT_GET_CLASS(accessible);
    if (type->ref_state_set != RefStateSetWithPressed) {
        g_toolkitRefStateSet = type->ref_state_set;
        type->ref_state_set = RefStateSetWithPressed;
    }
}

void SetAccessiblePressed(wxWindow* control, bool pressed) {
    AtkObject* accessible = AccessibleOf(control);
    if (!accessible || AccessiblePressed(control) == pressed) return;
    g_object_set_data(G_OBJECT(accessible), kPressedKey, pressed ? GINT_TO_POINTER(1) : nullptr);
    atk_object_notify_state_change(accessible, ATK_STATE_PRESSED, pressed);
}

bool AccessiblePressed(wxWindow* control) {
    AtkObject* accessible = AccessibleOf(control);
    if (!accessible) return false;
    AtkStateSet* states = atk_object_ref_state_set(accessible);
    const bool pressed = atk_state_set_contains_state(states, ATK_STATE_PRESSED);
    g_object_unref(states);
    return pressed;
}

void MakeAccessibleStatusLine(wxWindow* statusLine) {
    if (AtkObject* accessible = AccessibleOf(statusLine)) atk_object_set_role(accessible, ATK_ROLE_STATUSBAR);
}

void AnnounceStatus(wxWindow* statusLine, const wxString& text) {
    // The status bar draws its text itself; its name is the only place a
    // screen reader finds it, and the name's change notice is what it speaks.
    SetAccessibleName(statusLine, text.Strip(wxString::both));
}

}  // namespace velkor
