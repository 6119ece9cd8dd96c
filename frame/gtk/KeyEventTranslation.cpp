#include <gdk/gdk.h>
#include <wx/event.h>

#include "frame/KeyEventTranslation.h"
#include "frame/gtk/X11VirtualKey.h"

namespace velkor {

KeyPress TranslateKeyPress(const wxKeyEvent& event) {
    // The hardware keycode names the physical key whatever the layout; the
    // toolkit's key code tells us how NumLock turned a keypad key.  Layouts
    // with a decimal comma (German, for one) give the keypad point as the
    // separator while NumLock is on.
    const int code = event.GetKeyCode();
    const bool numLockOn = (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9) || code == WXK_NUMPAD_DECIMAL ||
                           code == WXK_NUMPAD_SEPARATOR;
    const auto key = PhysicalKeyForX11Keycode(event.GetRawKeyFlags(), numLockOn);
    if (!key) return {0, code == WXK_SHIFT || code == WXK_ALT || code == WXK_CONTROL};
    return {key->virtualKey, key->isModifier};
}

bool AltGrHeldApart(const wxKeyEvent&) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return false;
    // AltGr is the level-3 shift, which the usual layouts put on Mod5; a
    // layout that makes the right Alt key a plain Alt gives Alt alone.
    const guint state = gdk_keymap_get_modifier_state(gdk_keymap_get_for_display(display));
    return (state & GDK_MOD5_MASK) != 0;
}

}  // namespace velkor
