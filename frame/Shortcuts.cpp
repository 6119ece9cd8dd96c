#include "frame/Shortcuts.h"

#include "frame/VelkorIds.h"

namespace velkor {

const std::vector<Shortcut>& Shortcuts() {
    // Refresh, Load, Save and Exit take the keys desktops give these
    // commands.  Read and Write take function keys that desktops leave to
    // windows with panes and side bars, which this one has none of; the
    // Ctrl letters are taken (Ctrl+W closes, Ctrl+R reloads elsewhere).
    static const std::vector<Shortcut> shortcuts = {
        {ids::WxButton5, wxACCEL_NORMAL, WXK_F5},  // Refresh
        {ids::WxButton3, wxACCEL_NORMAL, WXK_F8},  // Read
        {ids::WxButton1, wxACCEL_NORMAL, WXK_F9},  // Write
        {ids::WxButton2, wxACCEL_CTRL, 'O'},       // Load
        {ids::WxButton6, wxACCEL_CTRL, 'S'},       // Save
        {ids::WxButton4, wxACCEL_CTRL, 'Q'},       // Exit
        {ids::NamesFind, wxACCEL_CTRL, 'F'},       // Find, from any page
        {ids::PrintSheet, wxACCEL_CTRL, 'P'},      // Print…
    };
    return shortcuts;
}

wxString KeysOf(const Shortcut& shortcut) { return wxAcceleratorEntry(shortcut.modifiers, shortcut.keyCode).ToString(); }

const Shortcut* ShortcutFor(int buttonId) {
    for (const Shortcut& shortcut : Shortcuts())
        if (shortcut.buttonId == buttonId) return &shortcut;
    return nullptr;
}

wxAcceleratorTable ShortcutTable() {
    std::vector<wxAcceleratorEntry> entries;
    for (const Shortcut& shortcut : Shortcuts()) entries.emplace_back(shortcut.modifiers, shortcut.keyCode, shortcut.buttonId);
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

}  // namespace velkor
