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

#include <algorithm>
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

// GTK tells of a new name whenever a choice's selection changes, although
// a named choice keeps its name: after a Read, a screen reader heard of two
// dozen names that had not changed, and the events that mattered drowned in
// them.  A name is told only when it differs from the one told last.
using Notify = void (*)(GObject*, GParamSpec*);
std::map<GType, Notify>& ToolkitNotifyWays() {
    static std::map<GType, Notify> ways;
    return ways;
}

GQuark ToldNameQuark() {
    static const GQuark quark = g_quark_from_static_string("velkor-told-name");
    return quark;
}

// As with the states: a toolkit function that calls its parent class's
// goes on to the toolkit function of the class above the one running.
struct NotifyCall {
    GObject* object;
    GType from;
};
std::vector<NotifyCall>& NotifyCalls() {
    static std::vector<NotifyCall> calls;
    return calls;
}

// Whether the name is the one told last; it is the told one from now on.
// ATK tells nothing of the first name an object is given: that one counts
// as told.
bool NameToldAlready(GObject* object) {
    const char* now = atk_object_get_name(ATK_OBJECT(object));
    const std::string name = now ? now : "";
    const auto* told = static_cast<const std::string*>(g_object_get_qdata(object, ToldNameQuark()));
    if (told && *told == name) return true;
    g_object_set_qdata_full(object, ToldNameQuark(), new std::string(name),
                            [](gpointer kept) { delete static_cast<std::string*>(kept); });
    return false;
}

void SetFirstName(AtkObject* accessible, const char* name) {
    atk_object_set_name(accessible, name);
    NameToldAlready(G_OBJECT(accessible));
}

void NotifyChangedNames(GObject* object, GParamSpec* property) {
    std::vector<NotifyCall>& calls = NotifyCalls();
    const bool chained = !calls.empty() && calls.back().object == object;
    if (!chained && std::string(property->name) == "accessible-name" && NameToldAlready(object)) return;
    const auto [from, toolkitWay] =
        ToolkitWay(ToolkitNotifyWays(), chained ? g_type_parent(calls.back().from) : G_OBJECT_TYPE(object));
    calls.push_back({object, from});
    if (toolkitWay) toolkitWay(object, property);
    calls.pop_back();
}

// A class inherits what this file set in its parent's, unless it has a
// function of its own.
void AddDescribedStates(AtkObject* accessible) {
    AtkObjectClass* type = ATK_OBJECT_GET_CLASS(accessible);
    if (type->ref_state_set != RefStateSetDescribed) {
        ToolkitStateWays()[G_OBJECT_TYPE(accessible)] = type->ref_state_set;
        type->ref_state_set = RefStateSetDescribed;
    }
    GObjectClass* objects = G_OBJECT_CLASS(type);
    if (objects->notify != NotifyChangedNames) {
        ToolkitNotifyWays()[G_OBJECT_TYPE(accessible)] = objects->notify;
        objects->notify = NotifyChangedNames;
    }
}

void Apply(const Described& described, AtkObject* accessible) {
    AddDescribedStates(accessible);
    if (described.name) SetFirstName(accessible, described.name->c_str());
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

void SetAccessibleImageDescription(wxWindow* button, const wxString& description) {
    GtkWidget* widget = WidgetOf(button);
    GtkWidget* image = widget && GTK_IS_BUTTON(widget) ? gtk_button_get_image(GTK_BUTTON(widget)) : nullptr;
    // A button tells of its image through its own image interface, which
    // reads the image's description.
    AtkObject* accessible = image ? gtk_widget_get_accessible(image) : nullptr;
    if (accessible && ATK_IS_IMAGE(accessible)) atk_image_set_image_description(ATK_IMAGE(accessible), description.utf8_str());
}

wxString AccessibleImageDescription(wxWindow* button) {
    AtkObject* accessible = AccessibleOf(button);
    const char* description = accessible && ATK_IS_IMAGE(accessible) ? atk_image_get_image_description(ATK_IMAGE(accessible)) : nullptr;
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

// A screen reader works through the events of a window in turn, and drops
// what it takes for noise while more than about a hundred wait (Orca calls
// it a deluge): a notification raised amid the names and states that a Read
// changed was never spoken.  The events of the latest burst are counted as
// they are raised, and a notification after many of them waits until a
// screen reader has had the time to take them in: a few milliseconds each,
// as Orca takes about three, and two seconds at most.
namespace {

constexpr gint64 kBurstGapUs = 100 * 1000;  // events closer than this belong to one burst
constexpr int kEventsHeardAtOnce = 30;      // a burst no larger is no reason to wait
constexpr guint kMsPerEvent = 5;
constexpr guint kLongestWaitMs = 2000;

struct Burst {
    gint64 lastAt = 0;
    int events = 0;
};

Burst& LatestBurst() {
    static Burst burst;
    return burst;
}

gboolean CountEvent(GSignalInvocationHint*, guint, const GValue*, gpointer) {
    Burst& burst = LatestBurst();
    const gint64 now = g_get_monotonic_time();
    if (now - burst.lastAt > kBurstGapUs) burst.events = 0;
    burst.lastAt = now;
    ++burst.events;
    return TRUE;  // stays hooked
}

// The signals that the accessibility bridge carries to a screen reader.
void CountAccessibleEvents() {
    static bool counting = false;
    if (counting) return;
    counting = true;
    const std::pair<const char*, GType> kSignals[] = {
        {"state-change", ATK_TYPE_OBJECT},
        {"property-change", ATK_TYPE_OBJECT},
        {"children-changed", ATK_TYPE_OBJECT},
        {"active-descendant-changed", ATK_TYPE_OBJECT},
        {"visible-data-changed", ATK_TYPE_OBJECT},
        {"selection-changed", ATK_TYPE_SELECTION},
        {"text-insert", ATK_TYPE_TEXT},
        {"text-remove", ATK_TYPE_TEXT},
        {"text-caret-moved", ATK_TYPE_TEXT},
    };
    for (const auto& [name, type] : kSignals) {
        gpointer interface = G_TYPE_IS_INTERFACE(type) ? g_type_default_interface_ref(type) : nullptr;
        if (const guint signal = g_signal_lookup(name, type)) g_signal_add_emission_hook(signal, 0, CountEvent, nullptr, nullptr);
        if (interface) g_type_default_interface_unref(interface);
    }
}

// What the status line has yet to announce, and the label whose
// notification announces it, which is never shown and lives as long as the
// status line.
struct Announcer {
    GtkWidget* label = nullptr;
    std::string pending;
    guint timer = 0;

    Announcer() : label(GTK_WIDGET(g_object_ref_sink(gtk_label_new(nullptr)))) {}
    ~Announcer() {
        if (timer) g_source_remove(timer);
        gtk_widget_destroy(label);
        g_object_unref(label);
    }

    void Announce() {
        AtkObject* notification = gtk_widget_get_accessible(label);
        atk_object_set_role(notification, ATK_ROLE_NOTIFICATION);
        atk_object_set_name(notification, pending.c_str());
        atk_object_notify_state_change(notification, ATK_STATE_SHOWING, TRUE);
    }
};

Announcer& AnnouncerOf(GtkWidget* statusLine) {
    auto* announcer = static_cast<Announcer*>(g_object_get_qdata(G_OBJECT(statusLine), AnnouncerQuark()));
    if (!announcer) {
        announcer = new Announcer;
        g_object_set_qdata_full(G_OBJECT(statusLine), AnnouncerQuark(), announcer,
                                [](gpointer kept) { delete static_cast<Announcer*>(kept); });
    }
    return *announcer;
}

}  // namespace

void MakeAccessibleStatusLine(wxWindow* statusLine) {
    CountAccessibleEvents();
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
    // notification that appears.
    GtkWidget* widget = WidgetOf(statusLine);
    if (!widget || said.empty()) return;
    Announcer& announcer = AnnouncerOf(widget);
    announcer.pending = said.utf8_string();
    const Burst& burst = LatestBurst();
    const bool inBurst = g_get_monotonic_time() - burst.lastAt <= kBurstGapUs && burst.events > kEventsHeardAtOnce;
    if (!inBurst) {
        if (!announcer.timer) announcer.Announce();  // else the waiting notification says the newest text
        return;
    }
    if (announcer.timer) g_source_remove(announcer.timer);
    const guint wait = std::min(kLongestWaitMs, kMsPerEvent * static_cast<guint>(burst.events));
    announcer.timer = g_timeout_add(
        wait,
        [](gpointer kept) -> gboolean {
            auto* waiting = static_cast<Announcer*>(kept);
            waiting->timer = 0;
            waiting->Announce();
            return G_SOURCE_REMOVE;
        },
        &announcer);
}

}  // namespace velkor
