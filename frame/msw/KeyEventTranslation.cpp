#include <wx/event.h>

#include "frame/KeyEventTranslation.h"

namespace velkor {

namespace {
constexpr std::uint8_t kShift = 0x10, kControl = 0x11, kMenu = 0x12;  // VK_SHIFT, VK_CONTROL, VK_MENU
}

KeyPress TranslateKeyPress(const wxKeyEvent& event) {
    // Windows hands us the virtual-key code itself, the very code the key
    // tables are written for.  Left and right modifiers arrive as the generic
    // VK_SHIFT / VK_CONTROL / VK_MENU.
    const auto code = static_cast<std::uint8_t>(event.GetRawKeyCode() & 0xFF);
    return {code, code == kShift || code == kControl || code == kMenu};
}

// Windows reports AltGr as Ctrl + Alt already.
bool AltGrHeldApart(const wxKeyEvent&) { return false; }

}  // namespace velkor
