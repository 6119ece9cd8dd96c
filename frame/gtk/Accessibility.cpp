// Accessibility through ATK, which GTK gives every widget and the AT-SPI
// bridge carries to screen readers such as Orca.
//
// GTK makes a widget's accessible object when something first asks for it:
// a screen reader walking the window, or a test.  Made for every named
// control as the window is built, they were a noticeable part of its start.
// What the window says of a control is kept on the widget instead, and given
// to its accessible object as GTK makes it; once made, the object is told
// directly, so that a screen reader hears of every change.
#include <gtk/gtk.h>
#include <wx/window.h>

#include <map>
#include <optional>
#include <string>

#include "frame/Accessibility.h"

namespace velkor {
namespace {

constexpr const char kPressedKey[] = "velkor-pressed";

// What the window said of a control whose accessible object is not made yet.
struct Described {
    std::optional<std::string> name;  // none: GTK's own
    std::optional<std::string> description;
    AtkRole role = ATK_ROLE_INVALID;
    bool toggle = false;
};

GQuark DescribedQuark() {
    static const GQuark quark = g_quark_from_static_string("velkor-described");
    return quark;
}

GQuark MadeQuark() {
    static const GQuark quark = g_quark_from_static_string("velkor-accessible-made");
    return quark;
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

void MakeToggle(AtkObject* accessible) {
    atk_object_set_role(accessible, ATK_ROLE_TOGGLE_BUTTON);
    AtkObjectClass* type = ATK_OBJECT_GET_CLASS(accessible);
    if (type->ref_state_set != RefStateSetWithPressed) {
        g_toolkitRefStateSet = type->ref_state_set;
        type->ref_state_set = RefStateSetWithPressed;
    }
}

void Apply(const Described& described, AtkObject* accessible) {
    if (described.name) atk_object_set_name(accessible, described.name->c_str());
    if (described.description) atk_object_set_description(accessible, described.description->c_str());
    if (described.role != ATK_ROLE_INVALID) atk_object_set_role(accessible, described.role);
    if (described.toggle) MakeToggle(accessible);
}

// The toolkit's way to make an accessible object, per widget class whose
// way this file took over; a subclass made afterwards inherits ours.
using GetAccessible = AtkObject* (*)(GtkWidget*);
std::map<GType, GetAccessible>& ToolkitWays() {
    static std::map<GType, GetAccessible> ways;
    return ways;
}

AtkObject* GetAccessibleDescribed(GtkWidget* widget) {
    GetAccessible toolkitWay = nullptr;
    for (GType type = G_OBJECT_TYPE(widget); type && !toolkitWay; type = g_type_parent(type)) {
        const auto way = ToolkitWays().find(type);
        if (way != ToolkitWays().end()) toolkitWay = way->second;
    }
    AtkObject* accessible = toolkitWay ? toolkitWay(widget) : nullptr;
    if (accessible && !g_object_get_qdata(G_OBJECT(widget), MadeQuark())) {
        g_object_set_qdata(G_OBJECT(widget), MadeQuark(), accessible);
        if (const auto* described = static_cast<const Described*>(g_object_get_qdata(G_OBJECT(widget), DescribedQuark())))
            Apply(*described, accessible);
    }
    return accessible;
}

// Before the window describes a widget of a class, that class's accessible
// objects are made through GetAccessibleDescribed.
void TakeOverAccessibleObjectsOf(GtkWidget* widget) {
    GtkWidgetClass* type = GTK_WIDGET_GET_CLASS(widget);
    if (type->get_accessible == GetAccessibleDescribed) return;
    ToolkitWays()[G_OBJECT_TYPE(widget)] = type->get_accessible;
    type->get_accessible = GetAccessibleDescribed;
}

GtkWidget* WidgetOf(wxWindow* control) { return control ? control->GetHandle() : nullptr; }

AtkObject* AccessibleOf(wxWindow* control) {
    GtkWidget* widget = WidgetOf(control);
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

// Keeps what is said of the control for when GTK makes its accessible
// object; returns that object if GTK made it already.
template <typename Change>
AtkObject* DescribeWidget(GtkWidget* widget, Change change) {
    if (!widget) return nullptr;
    TakeOverAccessibleObjectsOf(widget);
    auto* described = static_cast<Described*>(g_object_get_qdata(G_OBJECT(widget), DescribedQuark()));
    if (!described) {
        described = new Described;
        g_object_set_qdata_full(G_OBJECT(widget), DescribedQuark(), described,
                                [](gpointer kept) { delete static_cast<Described*>(kept); });
    }
    change(*described);
    return static_cast<AtkObject*>(g_object_get_qdata(G_OBJECT(widget), MadeQuark()));
}

template <typename Change>
AtkObject* Describe(wxWindow* control, Change change) {
    return DescribeWidget(WidgetOf(control), change);
}

// A list's focus is on the tree view inside its scrolled window: that is
// what a screen reader names when the user reaches the list.
GtkWidget* FocusedPartOf(wxWindow* control) {
    GtkWidget* inner = control ? control->GetConnectWidget() : nullptr;
    return inner && inner != WidgetOf(control) && GTK_IS_TREE_VIEW(inner) ? inner : nullptr;
}

}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name) {
    const std::string text = name.utf8_string();
    const auto named = [&text](Described& described) { described.name = text; };
    if (AtkObject* made = Describe(control, named)) atk_object_set_name(made, text.c_str());
    if (AtkObject* made = DescribeWidget(FocusedPartOf(control), named)) atk_object_set_name(made, text.c_str());
}

wxString AccessibleName(wxWindow* control) {
    AtkObject* accessible = AccessibleOf(control);
    const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

void SetAccessibleDescription(wxWindow* control, const wxString& description) {
    const std::string text = description.utf8_string();
    if (AtkObject* made = Describe(control, [&text](Described& described) { described.description = text; }))
        atk_object_set_description(made, text.c_str());
}

wxString AccessibleDescription(wxWindow* control) {
    AtkObject* accessible = AccessibleOf(control);
    const char* description = accessible ? atk_object_get_description(accessible) : nullptr;
    return description ? wxString::FromUTF8(description) : wxString();
}

void MakeAccessibleToggle(wxWindow* control) {
    if (AtkObject* made = Describe(control, [](Described& described) { described.toggle = true; })) MakeToggle(made);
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
    if (AtkObject* made = Describe(statusLine, [](Described& described) { described.role = ATK_ROLE_STATUSBAR; }))
        atk_object_set_role(made, ATK_ROLE_STATUSBAR);
}

void AnnounceStatus(wxWindow* statusLine, const wxString& text) {
    // The status bar draws its text itself; its name is the only place a
    // screen reader finds it, and the name's change notice is what it speaks.
    SetAccessibleName(statusLine, text.Strip(wxString::both));
}

}  // namespace velkor
