// Named layouts compiled by libxkbcommon from xkeyboard-config's files, the
// same rules (evdev, pc105) a Linux desktop uses.
#include <xkbcommon/xkbcommon-names.h>
#include <xkbcommon/xkbcommon.h>

#include "keymap/Keysyms.h"
#include "keymap/NamedLayout.h"

namespace velkor {
namespace {

// X numbers its keycodes from 8: keycode = evdev code + 8.
constexpr unsigned kKeycodeOffset = 8;

struct ContextFree {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapFree {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateFree {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

class XkbLayout final : public KeyboardLayout {
public:
    explicit XkbLayout(std::unique_ptr<xkb_keymap, KeymapFree> keymap) : keymap_(std::move(keymap)) {
        const char* name = xkb_keymap_layout_get_name(keymap_.get(), 0);
        name_ = name ? name : "";
        shift_ = Mask(XKB_MOD_NAME_SHIFT);
        numLock_ = Mask(XKB_MOD_NAME_NUM);
        // xkeyboard-config puts AltGr (ISO_Level3_Shift, the LevelThree
        // modifier of the key types) on Mod5 in every layout that has it.
        levelThree_ = Mask("Mod5");
    }

    TypedText Types(std::uint8_t usage, bool shifted) const override {
        const unsigned position = KeyPositionOfUsage(usage);
        if (position == 0) return {};
        // NumLock only for the keypad: some layouts (Neo) give its modifier a level of their own.
        const auto state = StateWith(shifted ? shift_ : 0, IsKeypadUsage(usage) ? numLock_ : 0);
        if (!state) return {};
        return TypedAt(*state, position + kKeycodeOffset);
    }

    TypedText TypesWithAltGr(std::uint8_t usage, bool shifted) const override {
        const unsigned position = KeyPositionOfUsage(usage);
        if (position == 0 || IsKeypadUsage(usage) || levelThree_ == 0) return {};
        const xkb_keycode_t keycode = position + kKeycodeOffset;
        const auto without = StateWith(shifted ? shift_ : 0);
        const auto with = StateWith((shifted ? shift_ : 0) | levelThree_);
        if (!without || !with) return {};
        // A key whose type has no level for AltGr stays on the level it had.
        const xkb_layout_index_t group = xkb_state_key_get_layout(with.get(), keycode);
        if (xkb_state_key_get_level(with.get(), keycode, group) == xkb_state_key_get_level(without.get(), keycode, group))
            return {};
        return TypedAt(*with, keycode);
    }

    std::string Name() const override { return name_; }

private:
    // A fresh state per question: a dead key leaves nothing pending.
    std::unique_ptr<xkb_state, StateFree> StateWith(xkb_mod_mask_t depressed, xkb_mod_mask_t locked = 0) const {
        std::unique_ptr<xkb_state, StateFree> state(xkb_state_new(keymap_.get()));
        if (state) xkb_state_update_mask(state.get(), depressed, 0, locked, 0, 0, 0);
        return state;
    }

    static TypedText TypedAt(xkb_state& state, xkb_keycode_t keycode) {
        const xkb_keysym_t keysym = xkb_state_key_get_one_sym(&state, keycode);
        return TypedTextOfKeysym(keysym, xkb_state_key_get_utf32(&state, keycode));
    }

    xkb_mod_mask_t Mask(const char* modifier) const {
        const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap_.get(), modifier);
        return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << index;
    }

    std::unique_ptr<xkb_keymap, KeymapFree> keymap_;
    std::string name_;
    xkb_mod_mask_t shift_ = 0;
    xkb_mod_mask_t numLock_ = 0;
    xkb_mod_mask_t levelThree_ = 0;
};

bool IsNamePart(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// "de" or "de(neo)"; false for anything else, a list of layouts included.
bool SplitName(const std::string& name, std::string& layout, std::string& variant) {
    const std::size_t open = name.find('(');
    if (open == std::string::npos) {
        layout = name;
        variant.clear();
        return IsNamePart(layout);
    }
    if (name.back() != ')') return false;
    layout = name.substr(0, open);
    variant = name.substr(open + 1, name.size() - open - 2);
    return IsNamePart(layout) && IsNamePart(variant);
}

}  // namespace

std::unique_ptr<KeyboardLayout> LoadNamedLayout(const std::string& name, std::string* problem) {
    std::string layout;
    std::string variant;
    const std::string unknown = "No keyboard layout is called \"" + name + "\"";
    if (!SplitName(name, layout, variant)) {
        *problem = unknown;
        return nullptr;
    }
    // The environment's XKB_DEFAULT_* must not change what a name means.
    std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!context) {
        *problem = "Keyboard layouts can't be read (libxkbcommon has no context)";
        return nullptr;
    }
    // Its complaints about a name it does not know are ours to say, once.
    xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    const xkb_rule_names names{"evdev", "pc105", layout.c_str(), variant.c_str(), ""};
    std::unique_ptr<xkb_keymap, KeymapFree> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        *problem = unknown;
        return nullptr;
    }
    return std::make_unique<XkbLayout>(std::move(keymap));
}

}  // namespace velkor
