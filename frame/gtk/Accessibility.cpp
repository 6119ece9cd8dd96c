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
#include <utility>
#include <vector>

#include "frame/Accessibility.h"

namespace velkor {
namespace {

// What the window said of a control, kept on its widget for when GTK makes
// the accessible object, and read again by the states added to it.
struct Described {
    std::optional<std::string> name;  // none: GTK's own
    std::optional<std::string> description;
    AtkRole role = ATK_ROLE_INVALID;
    bool toggle = false;
    bool pressed = false;
    std::optional<std::string> problem;  // set: the field holds what it cannot take
};

GQuark DescribedQuark() {
    static const GQuark quark = g_quark_from_static_string("velkor-described");
    return quark;
}

GQuark MadeQuark() {
    static const GQuark quark = g_quark_from_static_string("velkor-accessible-made");
    return quark;
}

GQuark AnnouncerQuark() {
    static const GQuark quark = g_quark_from_static_string("velkor-announcer");
    return quark;
}

const Described* DescribedOf(GtkWidget* widget) {
    return widget ? static_cast<const Described*>(g_object_get_qdata(G_OBJECT(widget), DescribedQuark())) : nullptr;
}

// The class nearest to type, type itself included, whose function this file
// took over, and the toolkit's own function of it; none when there is none.
template <typename Function>
std::pair<GType, Function> ToolkitWay(const std::map<GType, Function>& ways, GType type) {
    for (; type; type = g_type_parent(type)) {
        const auto way = ways.find(type);
        if (way != ways.end()) return *way;
    }
    return {0, nullptr};
}

// GTK computes a control's states afresh on every query; what the window
// said (pressed, invalid) is added on top.
using RefStateSet = AtkStateSet* (*)(AtkObject*);
std::map<GType, RefStateSet>& ToolkitStateWays() {
    static std::map<GType, RefStateSet> ways;
    return ways;
}

// The classes whose toolkit function is running for an object.  A
// subclass's function calls its parent class's, which may be this file's
// too: that call goes on to the toolkit function of a class further up.
struct StateCall {
    AtkObject* accessible;
    GType from;
};
std::vector<StateCall>& StateCalls() {
    static std::vector<StateCall> calls;
    return calls;
}

AtkStateSet* RefStateSetDescribed(AtkObject* accessible) {
    std::vector<StateCall>& calls = StateCalls();
    const bool chained = !calls.empty() && calls.back().accessible == accessible;
    const auto [from, toolkitWay] =
        ToolkitWay(ToolkitStateWays(), chained ? g_type_parent(calls.back().from) : G_OBJECT_TYPE(accessible));
    calls.push_back({accessible, from});
    AtkStateSet* states = toolkitWay ? toolkitWay(accessible) : atk_state_set_new();
    calls.pop_back();
    if (chained) return states;
    const Described* described =
        GTK_IS_ACCESSIBLE(accessible) ? DescribedOf(gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible))) : nullptr;
    if (described && described->pressed) atk_state_set_add_state(states, ATK_STATE_PRESSED);
    if (described && described->problem) atk_state_set_add_state(states, ATK_STATE_INVALID_ENTRY);
    return states;
}

void AddDescribedStates(AtkObject* accessible) {
    AtkObjectClass* type = ATK_OBJECT_GET_CLASS(accessible);
    if (type->ref_state_set == RefStateSetDescribed) return;
    ToolkitStateWays()[G_OBJECT_TYPE(accessible)] = type->ref_state_set;
    type->ref_state_set = RefStateSetDescribed;
}

void Apply(const Described& described, AtkObject* accessible) {
    AddDescribedStates(accessible);
    if (described.name) atk_object_set_name(accessible, described.name->c_str());
    if (described.description) atk_object_set_description(accessible, described.description->c_str());
    if (described.role != ATK_ROLE_INVALID) atk_object_set_role(accessible, described.role);
    if (described.toggle) atk_object_set_role(accessible, ATK_ROLE_TOGGLE_BUTTON);
    if (described.problem) atk_object_set_description(accessible, described.problem->c_str());
}

// The toolkit's way to make an accessible object, per widget class whose
// way this file took over; a subclass made afterwards inherits ours.
using GetAccessible = AtkObject* (*)(GtkWidget*);
std::map<GType, GetAccessible>& ToolkitWays() {
    static std::map<GType, GetAccessible> ways;
    return ways;
}

AtkObject* GetAccessibleDescribed(GtkWidget* widget) {
    const GetAccessible toolkitWay = ToolkitWay(ToolkitWays(), G_OBJECT_TYPE(widget)).second;
    AtkObject* accessible = toolkitWay ? toolkitWay(widget) : nullptr;
    if (accessible && !g_object_get_qdata(G_OBJECT(widget), MadeQuark())) {
        g_object_set_qdata(G_OBJECT(widget), MadeQuark(), accessible);
        if (const Described* described = DescribedOf(widget)) Apply(*described, accessible);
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

// wxWidgets makes a text the mnemonic label of whatever window is made next
// beside it, mnemonic or not: a column heading became the label of the
// choice below it, the firmware version the label of a dialog.  GTK then
// relates the two (labelled-by, label-for), and a screen reader reads the
// label instead of the control's name.  A label without a mnemonic of its
// own is let go of its widget as soon as it is given one.
using Notify = void (*)(GObject*, GParamSpec*);
Notify g_toolkitLabelNotify = nullptr;

void LabelNotify(GObject* object, GParamSpec* property) {
    if (g_toolkitLabelNotify) g_toolkitLabelNotify(object, property);
    if (std::string(property->name) != "mnemonic-widget") return;
    GtkLabel* label = GTK_LABEL(object);
    if (gtk_label_get_mnemonic_widget(label) && gtk_label_get_mnemonic_keyval(label) == GDK_KEY_VoidSymbol)
        gtk_label_set_mnemonic_widget(label, nullptr);
}

template <typename Change>
AtkObject* Describe(wxWindow* control, Change change) {
    return DescribeWidget(WidgetOf(control), change);
}

// A list's focus is on the tree view inside its scrolled window: that is
// what a screen reader names when the user reaches the list.  A table's
// tree view is the scrolled window's child without being its connect widget.
GtkWidget* FocusedPartOf(wxWindow* control) {
    GtkWidget* outer = WidgetOf(control);
    GtkWidget* inner = control ? control->GetConnectWidget() : nullptr;
    if ((!inner || inner == outer) && outer && GTK_IS_SCROLLED_WINDOW(outer)) inner = gtk_bin_get_child(GTK_BIN(outer));
    return inner && inner != outer && GTK_IS_TREE_VIEW(inner) ? inner : nullptr;
}

}  // namespace

void NameControlsOnlyByTheirOwnNames() {
    auto* labels = static_cast<GObjectClass*>(g_type_class_ref(GTK_TYPE_LABEL));  // kept for the program's life
    if (labels->notify == LabelNotify) return;
    g_toolkitLabelNotify = labels->notify;
    labels->notify = LabelNotify;
}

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
    if (AtkObject* made = Describe(control, [](Described& described) { described.toggle = true; }))
        Apply(*DescribedOf(WidgetOf(control)), made);
}

void SetAccessiblePressed(wxWindow* control, bool pressed) {
    const Described* before = DescribedOf(WidgetOf(control));
    if (before && before->pressed == pressed) return;
    if (AtkObject* made = Describe(control, [pressed](Described& described) { described.pressed = pressed; }))
        atk_object_notify_state_change(made, ATK_STATE_PRESSED, pressed);
}

// What a screen reader is told of the control's state.
static bool HasAccessibleState(wxWindow* control, AtkStateType state) {
    AtkObject* accessible = AccessibleOf(control);
    if (!accessible) return false;
    AtkStateSet* states = atk_object_ref_state_set(accessible);
    const bool has = atk_state_set_contains_state(states, state);
    g_object_unref(states);
    return has;
}

bool AccessiblePressed(wxWindow* control) { return HasAccessibleState(control, ATK_STATE_PRESSED); }

void SetAccessibleProblem(wxWindow* field, const wxString& problem) {
    std::optional<std::string> text;
    if (!problem.empty()) text = problem.Strip(wxString::both).utf8_string();
    const Described* before = DescribedOf(WidgetOf(field));
    if (before ? before->problem == text : !text) return;
    AtkObject* made = Describe(field, [&text](Described& described) { described.problem = text; });
    if (!made) return;
    AddDescribedStates(made);
    atk_object_set_description(made, text ? text->c_str() : "");
    atk_object_notify_state_change(made, ATK_STATE_INVALID_ENTRY, text.has_value());
}

bool AccessibleInvalid(wxWindow* field) { return HasAccessibleState(field, ATK_STATE_INVALID_ENTRY); }

void MakeAccessibleStatusLine(wxWindow* statusLine) {
    if (AtkObject* made = Describe(statusLine, [](Described& described) { described.role = ATK_ROLE_STATUSBAR; }))
        atk_object_set_role(made, ATK_ROLE_STATUSBAR);
}

void AnnounceStatus(wxWindow* statusLine, const wxString& text) {
    // The status bar draws its text itself; its name is where a screen
    // reader finds it when asked to read the status bar.
    const wxString said = text.Strip(wxString::both);
    SetAccessibleName(statusLine, said);
    // A change of that name is spoken only while the status bar has the
    // focus, which it never takes.  Orca 43 (Debian 12) has no ear for ATK's
    // announcement signal either; what it speaks wherever the focus is, is a
    // notification that appears.  Each new text is one, made by a label that
    // is never shown and lives as long as the status line.
    GtkWidget* widget = WidgetOf(statusLine);
    if (!widget || said.empty()) return;
    auto* announcer = static_cast<GtkWidget*>(g_object_get_qdata(G_OBJECT(widget), AnnouncerQuark()));
    if (!announcer) {
        announcer = GTK_WIDGET(g_object_ref_sink(gtk_label_new(nullptr)));
        g_object_set_qdata_full(G_OBJECT(widget), AnnouncerQuark(), announcer, [](gpointer kept) {
            gtk_widget_destroy(static_cast<GtkWidget*>(kept));
            g_object_unref(kept);
        });
    }
    AtkObject* notification = gtk_widget_get_accessible(announcer);
    atk_object_set_role(notification, ATK_ROLE_NOTIFICATION);
    atk_object_set_name(notification, said.utf8_str());
    atk_object_notify_state_change(notification, ATK_STATE_SHOWING, TRUE);
}

}  // namespace velkor
