#include "frame/KeyEventTranslation.h"

#include <wx/event.h>

#include "model/ConfigImage.h"

#if defined(__WXGTK__)
#include <gdk/gdk.h>

#include "frame/X11VirtualKey.h"
#endif

namespace velkor {

#if defined(__WXMSW__)

KeyPress TranslateKeyPress(const wxKeyEvent& event) {
    // Windows hands us the virtual-key code itself.
    const auto code = static_cast<std::uint8_t>(event.GetRawKeyCode() & 0xFF);
    return {code, code == 0x10 || code == 0x11 || code == 0x12};
}

static bool AltGrDown(const wxKeyEvent&) { return false; }  // Windows reports it as Ctrl + Alt already

#elif defined(__WXGTK__)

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

static bool AltGrDown(const wxKeyEvent&) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return false;
    // AltGr is the level-3 shift, which the usual layouts put on Mod5; a
    // layout that makes the right Alt key a plain Alt gives Alt alone.
    const guint state = gdk_keymap_get_modifier_state(gdk_keymap_get_for_display(display));
    return (state & GDK_MOD5_MASK) != 0;
}

#else

KeyPress TranslateKeyPress(const wxKeyEvent& event) {
    // Elsewhere the toolkit's key code is the best we have: letters, digits
    // and the keys whose codes match Windows'.
    const int code = event.GetKeyCode();
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == WXK_SPACE || code == WXK_RETURN ||
        code == WXK_TAB || code == WXK_BACK || code == WXK_ESCAPE)
        return {static_cast<std::uint8_t>(code), false};
    if (code >= WXK_F1 && code <= WXK_F12) return {static_cast<std::uint8_t>(0x70 + code - WXK_F1), false};
    return {0, code == WXK_SHIFT || code == WXK_ALT || code == WXK_CONTROL};
}

static bool AltGrDown(const wxKeyEvent&) { return false; }

#endif

std::uint8_t ModifierBitsOf(const wxKeyEvent& event) {
    std::uint8_t bits = 0;
    if (event.AltDown()) bits |= ModifierBit::Alt;
    if (event.RawControlDown()) bits |= ModifierBit::Ctrl;
    if (event.ShiftDown()) bits |= ModifierBit::Shift;
    if (AltGrDown(event)) bits |= ModifierBit::Ctrl | ModifierBit::Alt;
    return bits;
}

}  // namespace velkor
