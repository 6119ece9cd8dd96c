#include "model/StrokeRules.h"

#include "model/ConfigImage.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

constexpr std::uint8_t kCtrl = ModifierBit::Ctrl, kShift = ModifierBit::Shift, kAlt = ModifierBit::Alt;
constexpr std::uint8_t kTab = 0x2B, kEscape = 0x29, kDelete = 0x4C, kSpace = 0x2C, kPrint = 0x46;
constexpr std::uint8_t kF1 = 0x3A, kF2 = 0x3B, kF4 = 0x3D, kF12 = 0x45;
constexpr std::uint8_t kNum1 = 0x59, kNum4 = 0x5C, kNum5 = 0x5D, kNum6 = 0x5E, kNumDecimal = 0x63;

constexpr const char* kLinuxDesktops = N_("Linux: GNOME, KDE, most window managers");
constexpr const char* kGnomeAndKde = N_("Linux: GNOME, KDE");
constexpr const char* kWindows = N_("Windows 10 and 11");

// clang-format off
const std::vector<StrokeRule> kRules = {
    // Two slots with one stroke are one key to the program, whatever the system.
    {"same-stroke", FindingKind::SameStroke, StrokeSystem::Every, StrokeMatch::SentTwice, 0, 0, 0,
     N_("the program cannot tell {places} apart: they send the same stroke"), N_("every system")},
    // An input's function uses the slot (the window enables it), and the board sends no key for it.
    {"no-key", FindingKind::SendsNothing, StrokeSystem::Every, StrokeMatch::NoKey, 0, 0, 0,
     N_("its input uses it, but it holds no key: it sends nothing"), N_("every system")},

    // Linux.  The console switch: xkeyboard-config's symbols/srvr_ctrl (fkey2vt, in
    // every pc layout) gives Ctrl+Alt+Fn the action XF86Switch_VT_n, which the X
    // server, mutter (GNOME) and KWin (KDE) carry out; wlroots compositors do the same.
    {"linux-console", FindingKind::TakenByDesktop, StrokeSystem::Linux, StrokeMatch::Exact, kCtrl | kAlt, kF1, kF12,
     N_("Linux desktops switch to console {number} before any program sees it"),
     N_("Linux: the X server, GNOME, KDE, most Wayland compositors")},
    // GNOME: org.gnome.settings-daemon.plugins.media-keys "logout" (<Control><Alt>Delete);
    // KDE Plasma: System Settings > Shortcuts > Session Management, "Log Out" (Ctrl+Alt+Del).
    {"linux-log-out", FindingKind::TakenByDesktop, StrokeSystem::Linux, StrokeMatch::Exact, kCtrl | kAlt, kDelete, kDelete,
     N_("GNOME and KDE open their log-out dialog before any program sees it"), kGnomeAndKde},
    // GNOME: org.gnome.desktop.wm.keybindings "switch-applications" and "-backward"
    // (<Alt>Tab, <Shift><Alt>Tab); KWin: "Walk Through Windows" (Alt+Tab, Alt+Shift+Tab);
    // xfwm4, Openbox, Cinnamon and MATE bind them too.
    {"linux-switch-window", FindingKind::TakenByDesktop, StrokeSystem::Linux, StrokeMatch::Exact, kAlt, kTab, kTab,
     N_("Linux desktops switch to another window before any program sees it"), kLinuxDesktops},
    {"linux-switch-window-back", FindingKind::TakenByDesktop, StrokeSystem::Linux, StrokeMatch::Exact, kAlt | kShift, kTab, kTab,
     N_("Linux desktops switch to another window before any program sees it"), kLinuxDesktops},
    // GNOME: org.gnome.desktop.wm.keybindings "close" (<Alt>F4); KWin: "Close Window" (Alt+F4);
    // xfwm4, Openbox, Cinnamon and MATE alike.
    {"linux-close-window", FindingKind::TakenByDesktop, StrokeSystem::Linux, StrokeMatch::Exact, kAlt, kF4, kF4,
     N_("Linux desktops close the focused window, the program itself, instead of passing the stroke on"), kLinuxDesktops},
    // GNOME: org.gnome.desktop.wm.keybindings "panel-run-dialog" (<Alt>F2); KDE: KRunner (Alt+F2).
    {"linux-run-dialog", FindingKind::TakenByDesktop, StrokeSystem::Linux, StrokeMatch::Exact, kAlt, kF2, kF2,
     N_("GNOME opens its run dialog and KDE its KRunner before any program sees it"), kGnomeAndKde},
    // GNOME: org.gnome.desktop.wm.keybindings "activate-window-menu" (<Alt>space); KDE: KRunner (Alt+Space).
    {"linux-window-menu", FindingKind::TakenByDesktop, StrokeSystem::Linux, StrokeMatch::Exact, kAlt, kSpace, kSpace,
     N_("GNOME opens the window menu and KDE its KRunner before any program sees it"), kGnomeAndKde},
    // GNOME: org.gnome.shell.keybindings "show-screenshot-ui" (Print, GNOME 42 on);
    // KDE: Spectacle (Print).
    {"linux-screenshot", FindingKind::TakenByDesktop, StrokeSystem::Linux, StrokeMatch::Exact, 0, kPrint, kPrint,
     N_("Linux desktops take a screenshot before any program sees it"), kGnomeAndKde},

    // Windows: Microsoft Support, "Keyboard shortcuts in Windows", for Windows 10 and 11.
    // Ctrl+Alt+Delete is the secure attention sequence, which no program can take.
    {"windows-security-screen", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, kCtrl | kAlt, kDelete, kDelete,
     N_("Windows shows its security screen before any program sees it"), kWindows},
    {"windows-task-manager", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, kCtrl | kShift, kEscape, kEscape,
     N_("Windows opens the Task Manager before any program sees it"), kWindows},
    {"windows-start-menu", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, kCtrl, kEscape, kEscape,
     N_("Windows opens the Start menu before any program sees it"), kWindows},
    {"windows-switch-window", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, kAlt, kTab, kTab,
     N_("Windows switches to another window before any program sees it"), kWindows},
    {"windows-switch-window-back", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, kAlt | kShift, kTab, kTab,
     N_("Windows switches to another window before any program sees it"), kWindows},
    {"windows-cycle-window", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, kAlt, kEscape, kEscape,
     N_("Windows switches to the next window in the order they were opened before any program sees it"), kWindows},
    {"windows-close-window", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, kAlt, kF4, kF4,
     N_("Windows closes the focused window, the program itself, unless the program keeps the stroke to itself"), kWindows},
    {"windows-window-menu", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, kAlt, kSpace, kSpace,
     N_("Windows opens the focused window's menu unless the program keeps the stroke to itself"), kWindows},
    // Windows 11: Settings > Accessibility > Keyboard, "Use the Print screen key to open
    // screen capture", on by default since the updates of 2023.
    {"windows-snipping-tool", FindingKind::TakenByDesktop, StrokeSystem::Windows, StrokeMatch::Exact, 0, kPrint, kPrint,
     N_("Windows 11 opens the Snipping Tool before any program sees it"), N_("Windows 11")},
    // Windows reads Ctrl+Alt as AltGr (Microsoft's Windows User Experience Interaction
    // Guidelines, "Keyboard": "Don't use Ctrl+Alt combinations, because Windows interprets
    // this combination in some language versions as an AltGr key"); Linux keeps the two apart.
    {"windows-altgr", FindingKind::CtrlAltAsAltGr, StrokeSystem::Windows, StrokeMatch::CtrlAltOnAltGr, kCtrl | kAlt, 0, 0,
     N_("on the {layout} layout Windows takes {stroke} as AltGr+{key} and types {typed} in text fields"),
     N_("Windows, on layouts with AltGr")},

    // USB HID Usage Tables, Keyboard/Keypad page: the keypad's keys are "Keypad 1 and
    // End" ... "Keypad . and Delete"; Linux and Windows send the second while NumLock is off.
    {"numlock", FindingKind::NumLock, StrokeSystem::Every, StrokeMatch::AnyModifiers, 0, kNum1, kNum4,
     N_("{stroke} depends on NumLock: while it is off the keypad sends {other} instead"), N_("every system, while NumLock is off")},
    {"numlock", FindingKind::NumLock, StrokeSystem::Every, StrokeMatch::AnyModifiers, 0, kNum5, kNum5,
     N_("{stroke} depends on NumLock: while it is off the keypad's 5 sends no digit"), N_("every system, while NumLock is off")},
    {"numlock", FindingKind::NumLock, StrokeSystem::Every, StrokeMatch::AnyModifiers, 0, kNum6, kNumDecimal,
     N_("{stroke} depends on NumLock: while it is off the keypad sends {other} instead"), N_("every system, while NumLock is off")},
};
// clang-format on

}  // namespace

const std::vector<StrokeRule>& StrokeRules() { return kRules; }

std::uint8_t UsageWithNumLockOff(std::uint8_t usage) {
    // Num1 .. Num9, Num0, Num.: End, Down, PgDn, Left, (5), Right, Home, Up, PgUp, Ins, Del.
    constexpr std::uint8_t kSent[] = {0x4D, 0x51, 0x4E, 0x50, 0, 0x4F, 0x4A, 0x52, 0x4B, 0x49, 0x4C};
    return usage >= kNum1 && usage <= kNumDecimal ? kSent[usage - kNum1] : 0;
}

}  // namespace velkor
