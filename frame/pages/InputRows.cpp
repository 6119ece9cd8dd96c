#include "frame/pages/InputRows.h"

#include <wx/choice.h>

namespace velkor {

void InputRows::Adopt(const layout::Control& c, wxChoice* choice, const PageLooks& looks) {
    ShownChoice* shown = nullptr;
    switch (c.role) {
        case layout::Role::ModuleFunction: shown = &modules_.at(Module(c.member)); break;
        case layout::Role::Ratio: shown = &ratios_.at(Module(c.member)); break;
        case layout::Role::SwitchFunction: shown = &switches_.at(static_cast<std::size_t>(c.member - kFirstSwitch)); break;
        default: return;
    }
    *shown = ShownChoice{choice};
    Show(looks);
}

void InputRows::Show(const PageLooks& looks) {
    for (int m = 1; m <= kModuleCount; ++m) {
        const ModuleRowLook& row = looks.modules[Module(m)];
        Write(modules_[Module(m)], row.function, true);
        Write(ratios_[Module(m)], row.ratio, row.ratioEnabled);
    }
    for (std::size_t k = 0; k < switches_.size(); ++k) Write(switches_[k], looks.switches[k].function, true);
}

void InputRows::Write(ShownChoice& shown, int selection, bool enabled) {
    if (!shown.choice) return;
    // Only what changed: GTK lays a choice out again on every SetSelection.
    if (shown.selection != selection) shown.choice->SetSelection(selection);
    if (shown.enabled != enabled) shown.choice->Enable(enabled);
    shown.selection = selection;
    shown.enabled = enabled;
}

void InputRows::Took(const wxChoice* choice, int selection) {
    if (ShownChoice* shown = Find(choice)) shown->selection = selection;
}

InputRows::ShownChoice* InputRows::Find(const wxChoice* choice) {
    for (auto* family : {&modules_, &ratios_})
        for (ShownChoice& shown : *family)
            if (shown.choice == choice) return &shown;
    for (ShownChoice& shown : switches_)
        if (shown.choice == choice) return &shown;
    return nullptr;
}

}  // namespace velkor
