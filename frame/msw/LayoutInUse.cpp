// The thread's keyboard layout through Windows' own functions: a key position
// (its scan code) becomes the layout's virtual key by MapVirtualKeyEx, and
// ToUnicodeEx says what that key types.  Windows sends no event the window
// sees when the user switches layouts: the layout is asked afresh whenever a
// text names a key, and found changed then.
#include <windows.h>
#include <wx/string.h>

#include <string>
#include <utility>

#include "frame/LayoutInUse.h"

namespace velkor {
namespace {

// Positions up to F12 are PC scan codes as they are; of the keys beyond,
// only the keypad's slash types a character.
constexpr unsigned kLastPlainScanCode = 88, kKeypadSlashPosition = 98, kKeypadSlashScanCode = 0xE035;

// The keypad keys by their own virtual keys, which mean the same in every
// layout: with NumLock on they type the layout's digits and separator.
UINT KeypadVirtualKey(std::uint8_t usage) {
    switch (usage) {
        case 0x54: return VK_DIVIDE;
        case 0x55: return VK_MULTIPLY;
        case 0x56: return VK_SUBTRACT;
        case 0x57: return VK_ADD;
        case 0x62: return VK_NUMPAD0;
        case 0x63: return VK_DECIMAL;
        default: return usage >= 0x59 && usage <= 0x61 ? VK_NUMPAD1 + (usage - 0x59) : 0;
    }
}

std::string Utf8(const wchar_t* text, int length) {
    return wxString(text, static_cast<std::size_t>(length)).utf8_string();
}

class WindowsLayout final : public KeyboardLayout {
public:
    WindowsLayout(HKL layout, std::string name) : layout_(layout), name_(std::move(name)) {}

    TypedText Types(std::uint8_t usage, bool shifted) const override { return Typed(usage, shifted, false); }

    // Windows takes Ctrl+Alt for AltGr: the keys' state says both.
    TypedText TypesWithAltGr(std::uint8_t usage, bool shifted) const override {
        if (IsKeypadUsage(usage)) return {};
        return Typed(usage, shifted, true);
    }

    std::string Name() const override { return name_; }

private:
    TypedText Typed(std::uint8_t usage, bool shifted, bool altGr) const {
        const unsigned position = KeyPositionOfUsage(usage);
        const UINT scanCode = position == kKeypadSlashPosition ? kKeypadSlashScanCode
                              : position <= kLastPlainScanCode ? position
                                                               : 0;
        if (scanCode == 0) return {};
        const UINT virtualKey = IsKeypadUsage(usage) ? KeypadVirtualKey(usage) : MapVirtualKeyExW(scanCode, MAPVK_VSC_TO_VK_EX, layout_);
        if (virtualKey == 0) return {};
        BYTE keys[256] = {};
        if (shifted) keys[VK_SHIFT] = 0x80;
        if (altGr) keys[VK_CONTROL] = keys[VK_LCONTROL] = keys[VK_MENU] = keys[VK_RMENU] = 0x80;
        keys[VK_NUMLOCK] = 0x01;
        wchar_t text[8] = {};
        // 4: leave the keyboard state as it was (Windows 10 1607 on).
        const UINT kKeepState = 4;
        const int count = ToUnicodeEx(virtualKey, scanCode, keys, text, 8, kKeepState, layout_);
        if (count < 0) {
            // A dead key gives its accent.  Where the flag is not known the
            // accent is pending now: a space takes it, so no later question
            // meets it.
            wchar_t flushed[8];
            BYTE none[256] = {};
            ToUnicodeEx(VK_SPACE, MapVirtualKeyExW(VK_SPACE, MAPVK_VK_TO_VSC, layout_), none, flushed, 8, kKeepState, layout_);
            return {TypedText::Kind::DeadKey, Utf8(text, 1)};
        }
        if (count == 0 || text[0] < 0x20 || text[0] == 0x7F) return {};
        return {TypedText::Kind::Character, Utf8(text, count)};
    }

    HKL layout_;
    std::string name_;
};

// "German", as the layout's entry in the registry names it; the language's
// name where that is missing; nothing where both are.
std::string NameOf(HKL layout) {
    wchar_t id[KL_NAMELENGTH] = {};
    if (GetKeyboardLayoutNameW(id)) {
        const std::wstring key = std::wstring(L"SYSTEM\\CurrentControlSet\\Control\\Keyboard Layouts\\") + id;
        wchar_t text[128] = {};
        DWORD size = sizeof(text);
        if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"Layout Text", RRF_RT_REG_SZ, nullptr, text, &size) == ERROR_SUCCESS &&
            text[0])
            return Utf8(text, static_cast<int>(wcslen(text)));
    }
    wchar_t language[128] = {};
    const LCID locale = MAKELCID(LOWORD(reinterpret_cast<UINT_PTR>(layout)), SORT_DEFAULT);
    if (GetLocaleInfoW(locale, LOCALE_SENGLANGUAGE, language, 128) > 0 && language[0])
        return Utf8(language, static_cast<int>(wcslen(language)));
    return {};
}

}  // namespace

std::shared_ptr<const KeyboardLayout> LayoutInUse() {
    static HKL cachedLayout = nullptr;
    static std::shared_ptr<const KeyboardLayout> cached;
    const HKL layout = GetKeyboardLayout(0);
    if (!cached || layout != cachedLayout) {
        cached = std::make_shared<WindowsLayout>(layout, NameOf(layout));
        cachedLayout = layout;
    }
    return cached;
}

LayoutWatch WhenLayoutChanges(std::function<void()> changed) {
    return std::make_shared<std::function<void()>>(std::move(changed));
}

}  // namespace velkor
