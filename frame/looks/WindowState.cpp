#include "frame/looks/WindowState.h"

#include "model/InputFunctions.h"

namespace velkor {

WindowState::WindowState() {
    slotShows_.fill(SlotShows::AsBuilt);
    // Built enabled, as the toolkit makes a button.
    slotEnabled_.fill(true);
}

void WindowState::ShowRow(int input, const ConfigImage& image) {
    rowShown_[RowIndex(input)] = true;
    // From the byte, not from what the choice shows: a pick has just stored it.
    const auto show = [this](int slot, bool usable) {
        slotShows_[Index(slot)] = usable ? SlotShows::KeyStroke : SlotShows::Nothing;
        slotEnabled_[Index(slot)] = usable;
        if (!usable) slotLocked_[Index(slot)] = true;
    };
    if (input <= kModuleCount) {
        const ModuleRowState row = ModuleRow(Encoder(image.Configuration[ModuleFunctionOffset(input)]));
        const auto slots = ModuleSlots(input);
        for (std::size_t i = 0; i < slots.size(); ++i) show(slots[i], row.slotUsable[i]);
    } else {
        const SwitchRowState row = SwitchRow(Switch(image.Configuration[SwitchFunctionOffset(input)]));
        show(SwitchOnSlot(input), row.onUsable);
        show(SwitchOffSlot(input), row.offUsable);
    }
}

void WindowState::ShowImage(const ConfigImage& image) {
    for (int m = 1; m <= kModuleCount; ++m) ShowRow(m, image);
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) ShowRow(k, image);
    ShowTiming();
    noBoardAtStart_ = false;
    const std::uint8_t keySet = image.Configuration[ConfigByte::KeySet];
    // A board's or a file's set shows a label of its own, one dash short of
    // the one a click gives; only the value the toggle itself writes locks
    // the slots: a larger one shows the look its next click leaves.
    keySet_ = keySet == 0 ? KeySetShows::OwnKeys : KeySetShows::HidMacrosRead;
    if (keySet == 1) DisableButtons();
}

void WindowState::KeySetChosen(bool hidMacros) {
    keySet_ = hidMacros ? KeySetShows::HidMacrosChosen : KeySetShows::OwnKeys;
    // Every slot, used by its input or not: the toggle has always unlocked
    // all 64, and a function picked later sets its own input's slots again.
    if (hidMacros)
        DisableButtons();
    else
        EnableButtons();
}

}  // namespace velkor
