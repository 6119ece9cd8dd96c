// The session's layout through GDK, on X11 and on Wayland alike: GDK's keymap
// translates a hardware key code (evdev code + 8 on both) in the layout group
// in use.  Only X11 tells which group is in use and its name; on Wayland the
// first group is asked, and the name is left out.
#include <X11/XKBlib.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/LayoutInUse.h"
#include "keymap/Keysyms.h"

namespace velkor {
namespace {

constexpr unsigned kKeycodeOffset = 8;

class GdkLayout final : public KeyboardLayout {
public:
    GdkLayout(GdkKeymap* keymap, int group, std::string name) : keymap_(keymap), group_(group), name_(std::move(name)) {}

    TypedText Types(std::uint8_t usage, bool shifted) const override {
        const unsigned position = KeyPositionOfUsage(usage);
        if (position == 0) return {};
        auto state = static_cast<GdkModifierType>((shifted ? GDK_SHIFT_MASK : 0) | (IsKeypadUsage(usage) ? GDK_MOD2_MASK : 0));
        guint keyval = 0;
        // The keymap translates without a pending state: a dead key is just its key value.
        if (!gdk_keymap_translate_keyboard_state(keymap_, position + kKeycodeOffset, state, group_, &keyval, nullptr, nullptr,
                                                 nullptr))
            return {};
        return TypedTextOfKeysym(keyval, gdk_keyval_to_unicode(keyval));
    }

    TypedText TypesWithAltGr(std::uint8_t usage, bool shifted) const override {
        const unsigned position = KeyPositionOfUsage(usage);
        if (position == 0 || IsKeypadUsage(usage)) return {};
        const auto plain = static_cast<GdkModifierType>(shifted ? GDK_SHIFT_MASK : 0);
        // AltGr is Mod5 in every layout of xkeyboard-config that has it.
        const auto altGr = static_cast<GdkModifierType>(plain | GDK_MOD5_MASK);
        guint keyval = 0;
        gint plainLevel = 0, altGrLevel = 0;
        if (!gdk_keymap_translate_keyboard_state(keymap_, position + kKeycodeOffset, plain, group_, nullptr, nullptr, &plainLevel,
                                                 nullptr) ||
            !gdk_keymap_translate_keyboard_state(keymap_, position + kKeycodeOffset, altGr, group_, &keyval, nullptr, &altGrLevel,
                                                 nullptr) ||
            altGrLevel == plainLevel)
            return {};
        return TypedTextOfKeysym(keyval, gdk_keyval_to_unicode(keyval));
    }

    std::string Name() const override { return name_; }

private:
    GdkKeymap* keymap_;  // the display's, which lives as long as the display
    int group_;
    std::string name_;
};

struct GroupInUse {
    int group = 0;
    std::string name;
};

GroupInUse X11GroupInUse(GdkDisplay* display) {
    GroupInUse inUse;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    XkbStateRec state;
    if (XkbGetState(x, XkbUseCoreKbd, &state) == Success) inUse.group = state.group;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard) return inUse;
    if (XkbGetNames(x, XkbGroupNamesMask, keyboard) == Success && keyboard->names &&
        keyboard->names->groups[inUse.group] != None) {
        if (char* name = XGetAtomName(x, keyboard->names->groups[inUse.group])) {
            inUse.name = name;
            XFree(name);
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return inUse;
}

std::shared_ptr<const KeyboardLayout>& Cached() {
    static std::shared_ptr<const KeyboardLayout> layout;
    return layout;
}

int& CachedGroup() {
    static int group = 0;
    return group;
}

std::vector<std::weak_ptr<std::function<void()>>>& Watches() {
    static std::vector<std::weak_ptr<std::function<void()>>> watches;
    return watches;
}

void OnKeymapChanged(GdkKeymap*, gpointer) {
    Cached().reset();
    auto& watches = Watches();
    for (auto watch = watches.begin(); watch != watches.end();) {
        if (const auto changed = watch->lock()) {
            (*changed)();
            ++watch;
        } else {
            watch = watches.erase(watch);
        }
    }
}

// GDK tells of a new layout, and of a switch between the groups of one, by
// one of these two signals.
void ListenToKeymap(GdkKeymap* keymap) {
    static GdkKeymap* listened = nullptr;
    if (listened == keymap) return;
    listened = keymap;
    g_signal_connect(keymap, "keys-changed", G_CALLBACK(OnKeymapChanged), nullptr);
    g_signal_connect(keymap, "state-changed", G_CALLBACK(+[](GdkKeymap* map, gpointer data) {
                         // A change of Shift or NumLock comes here too; only a group switch matters.
                         GdkDisplay* display = gdk_display_get_default();
                         if (!Cached() || !display || !GDK_IS_X11_DISPLAY(display)) return;
                         if (X11GroupInUse(display).group != CachedGroup()) OnKeymapChanged(map, data);
                     }),
                     nullptr);
}

}  // namespace

std::shared_ptr<const KeyboardLayout> LayoutInUse() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return nullptr;
    GdkKeymap* keymap = gdk_keymap_get_for_display(display);
    ListenToKeymap(keymap);
    if (!Cached()) {
        const GroupInUse inUse = GDK_IS_X11_DISPLAY(display) ? X11GroupInUse(display) : GroupInUse{};
        Cached() = std::make_shared<GdkLayout>(keymap, inUse.group, inUse.name);
        CachedGroup() = inUse.group;
    }
    return Cached();
}

LayoutWatch WhenLayoutChanges(std::function<void()> changed) {
    auto watch = std::make_shared<std::function<void()>>(std::move(changed));
    Watches().push_back(watch);
    return watch;
}

}  // namespace velkor
