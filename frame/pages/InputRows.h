// The rows of the inputs: each encoder module's function and ratio choices
// and each switch's function choice.  Written from their looks; a pick by
// the user is taken from the choice and kept as what it shows.
#pragma once

#include <array>

#include "frame/layout/WindowLayout.h"
#include "frame/looks/PageLooks.h"

class wxChoice;

namespace velkor {

class InputRows {
public:
    // A choice just built: it shows its look at once.
    void Adopt(const layout::Control& control, wxChoice* choice, const PageLooks& looks);
    void Show(const PageLooks& looks);
    // The user picked an item: the choice shows it already.
    void Took(const wxChoice* choice, int selection);

    wxChoice* ModuleFunction(int module) const { return modules_[Module(module)].choice; }
    wxChoice* Ratio(int module) const { return ratios_[Module(module)].choice; }
    wxChoice* SwitchFunction(int sw) const { return switches_[static_cast<std::size_t>(sw - kFirstSwitch)].choice; }

private:
    struct ShownChoice {
        wxChoice* choice = nullptr;  // nullptr until its page is built
        int selection = -1;          // as built: nothing picked
        bool enabled = true;
    };
    static std::size_t Module(int module) { return static_cast<std::size_t>(module - 1); }
    static void Write(ShownChoice& shown, int selection, bool enabled);
    ShownChoice* Find(const wxChoice* choice);

    std::array<ShownChoice, kModuleCount> modules_;
    std::array<ShownChoice, kModuleCount> ratios_;
    std::array<ShownChoice, kSwitchCount> switches_;
};

}  // namespace velkor
