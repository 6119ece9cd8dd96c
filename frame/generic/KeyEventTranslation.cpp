#include <wx/event.h>

#include "frame/KeyEventTranslation.h"

namespace velkor {

KeyPress TranslateKeyPress(const wxKeyEvent& event) {
    // Where the toolkit gives no native code we know, its key code is the best
    // we have: letters, digits and the keys whose codes match Windows'.
    const int code = event.GetKeyCode();
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == WXK_SPACE || code == WXK_RETURN ||
        code == WXK_TAB || code == WXK_BACK || code == WXK_ESCAPE)
        return {static_cast<std::uint8_t>(code), false};
    if (code >= WXK_F1 && code <= WXK_F12) return {static_cast<std::uint8_t>(0x70 + code - WXK_F1), false};
    return {0, code == WXK_SHIFT || code == WXK_ALT || code == WXK_CONTROL};
}

bool AltGrHeldApart(const wxKeyEvent&) { return false; }

}  // namespace velkor
