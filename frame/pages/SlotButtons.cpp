#include "frame/pages/SlotButtons.h"

#include <wx/button.h>

#include "frame/Accessibility.h"
#include "frame/ButtonText.h"
#include "frame/FindingMark.h"
#include "frame/WindowColours.h"
#include "frame/layout/WindowLayout.h"

namespace velkor {
namespace {

const wxColour kArmedColour = ColourOf(layout::kArmedSlotColour);
const wxColour kNotArmedColour = ColourOf(layout::kIdleSlotColour);

// The armed colour stands out in every theme; an idle slot is white in a
// light theme and the theme's own button in a dark one.
void Paint(wxButton* button, bool armed) {
    if (armed)
        SetBackgroundWithInk(button, kArmedColour);
    else
        SetThemedBackground(button, kNotArmedColour);
    button->Refresh(true);
}

}  // namespace

void SlotButtons::Adopt(int slot, wxButton* button, const wxString& builtLabel, const wxString& builtTooltip,
                        const SlotLook& look) {
    buttons_[Index(slot)] = button;
    // As the toolkit builds it: enabled, its colours its own until it is
    // first armed.
    SlotLook built;
    built.label = builtLabel.utf8_string();
    built.tooltip = builtTooltip.utf8_string();
    shown_[Index(slot)] = built;
    MakeAccessibleToggle(button);
    Write(slot, look);
}

void SlotButtons::Show(const std::array<SlotLook, kSlotCount>& looks) {
    // GTK restyles every button created after a relabelled one on its page;
    // going from the last slot to the first keeps that work to a minimum.
    for (int slot = kSlotCount; slot >= 1; --slot)
        if (buttons_[Index(slot)] && shown_[Index(slot)] != looks[Index(slot)]) Write(slot, looks[Index(slot)]);
}

void SlotButtons::ShowMarks(const std::array<SlotLook, kSlotCount>& looks) {
    marksHeld_ = false;
    for (int slot = kSlotCount; slot >= 1; --slot)
        if (buttons_[Index(slot)]) WriteMark(slot, looks[Index(slot)]);
}

void SlotButtons::WriteMark(int slot, const SlotLook& look) {
    std::string& shown = markShown_[Index(slot)];
    if (marksHeld_ || shown == look.finding) return;
    ShowFindingMark(buttons_[Index(slot)], wxString::FromUTF8(look.finding));
    shown = look.finding;
}

void SlotButtons::Write(int slot, const SlotLook& look) {
    wxButton* button = buttons_[Index(slot)];
    SlotLook& shown = shown_[Index(slot)];
    // Each only when it changed: GTK lays a button out again even for an
    // unchanged label.
    if (shown.usable != look.usable) button->Enable(look.usable);
    if (shown.armed != look.armed) {
        Paint(button, look.armed);
        SetAccessiblePressed(button, look.armed);
    }
    if (shown.label != look.label) SetButtonText(button, wxString::FromUTF8(look.label));
    if (shown.name != look.name) SetAccessibleName(button, wxString::FromUTF8(look.name));
    WriteMark(slot, look);
    if (shown.tooltip != look.tooltip) {
        const wxString tooltip = wxString::FromUTF8(look.tooltip);
        button->SetToolTip(tooltip);
        // What a screen reader reads after the name, on every toolkit: not
        // all of them take the tooltip for it by themselves.
        SetAccessibleDescription(button, tooltip);
    }
    shown = look;
}

int SlotButtons::SlotOf(const wxObject* window) const {
    if (!window) return 0;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (buttons_[Index(slot)] == window) return slot;
    return 0;
}

}  // namespace velkor
