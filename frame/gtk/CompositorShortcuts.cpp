#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif
#include <gtk/gtk.h>
#include <wx/window.h>

#include "frame/CompositorShortcuts.h"

namespace velkor {
namespace {

// On Wayland a keyboard grab of the seat is GTK's way to send the
// compositor the keyboard-shortcuts-inhibit request, which compositors
// (sway, GNOME's, KDE's) honour while the window has the keyboard.  Under
// X11 the same grab would take the whole keyboard from the window manager
// and every other program, which is more than a waiting slot needs: there
// the slot menu's "Choose key..." remains the way.
GdkSeat* WaylandSeatOf(wxWindow* window, GdkWindow** surface) {
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (!widget || !gtk_widget_get_realized(widget)) return nullptr;
    GdkDisplay* display = gtk_widget_get_display(widget);
#ifdef GDK_WINDOWING_WAYLAND
    if (!GDK_IS_WAYLAND_DISPLAY(display)) return nullptr;
#else
    return nullptr;
#endif
    *surface = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
    return *surface ? gdk_display_get_default_seat(display) : nullptr;
}

bool g_asked = false;

}  // namespace

void AskForCompositorShortcuts(wxWindow* window) {
    GdkWindow* surface = nullptr;
    GdkSeat* seat = WaylandSeatOf(window, &surface);
    if (!seat || g_asked) return;
    // owner_events: the window's own widgets still get their keys as usual.
    g_asked = gdk_seat_grab(seat, surface, GDK_SEAT_CAPABILITY_KEYBOARD, TRUE, nullptr, nullptr, nullptr, nullptr) ==
              GDK_GRAB_SUCCESS;
}

void GiveBackCompositorShortcuts(wxWindow* window) {
    GdkWindow* surface = nullptr;
    GdkSeat* seat = WaylandSeatOf(window, &surface);
    if (!seat || !g_asked) return;
    // A popup opened meanwhile (the slot menu, a choice's list) grabbed the
    // seat for itself, and its release left this window's request standing:
    // GTK gives the request back only for the window that holds the grab.
    gdk_seat_grab(seat, surface, GDK_SEAT_CAPABILITY_KEYBOARD, TRUE, nullptr, nullptr, nullptr, nullptr);
    gdk_seat_ungrab(seat);
    g_asked = false;
}

}  // namespace velkor
