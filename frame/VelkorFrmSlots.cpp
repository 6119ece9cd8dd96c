// Key slots: arming a slot, capturing a key stroke into it, and its label.
#include <wx/button.h>
#include <wx/panel.h>

#include "frame/ChangeOnlySetters.h"
#include "frame/KeyEventTranslation.h"
#include "frame/VelkorFrm.h"
#include "model/KeyLabel.h"
#include "model/KeyTables.h"

namespace velkor {
namespace {

const wxColour kArmedColour(240, 200, 200);
const wxColour kNotArmedColour(255, 255, 255);

std::string TranslatedKeyName(std::string_view name) {
    if (name.empty()) return {};
    return wxGetTranslation(wxString::FromUTF8(name.data(), name.size())).utf8_string();
}

void Paint(wxButton* button, const wxColour& colour) {
    button->SetBackgroundColour(colour);
    button->Refresh(true);
}

}  // namespace

std::string VelkorFrm::GetKeyInfo(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return ComposeLabel(image_.Modifier[i], TranslatedKeyName(NameForUsage(image_.UsageID[i])));
}

void VelkorFrm::SetSlotUsable(int slot, bool usable) {
    wxButton* button = SlotButton(slot);
    button->Enable(usable);
    SetLabelIfChanged(button, usable ? wxString::FromUTF8(GetKeyInfo(slot - 1)) : wxGetTranslation(" "));
}

void VelkorFrm::DisableButtons() {
    for (wxButton* button : slotButtons_) button->Disable();
}

void VelkorFrm::EnableButtons() {
    for (wxButton* button : slotButtons_) button->Enable();
}

void VelkorFrm::SlotButtonClicked(int slot) {
    // Only the armed slot looks armed: a click on it disarms it, a click on
    // any other slot moves the arming there.
    if (KeyButton == slot) {
        Paint(SlotButton(slot), kNotArmedColour);
        KeyButton = 0;
        return;
    }
    if (KeyButton != 0) Paint(SlotButton(KeyButton), kNotArmedColour);
    Paint(SlotButton(slot), kArmedColour);
    KeyButton = slot;
    // The clicked button keeps the focus: while a slot is armed, key presses
    // on a slot button belong to the capture (KeyPressBelongsToCapture).
}

bool VelkorFrm::KeyPressBelongsToCapture() const {
    if (KeyButton == 0) return false;
    const wxWindow* focus = wxWindow::FindFocus();
    if (!focus || focus == this || focus == EncoderPage || focus == SwitchPage || focus == ParameterPage) return true;
    for (const wxButton* button : slotButtons_)
        if (focus == button) return true;
    return false;  // a choice, a text field or a command button has the key
}

void VelkorFrm::OnKeyDown(wxKeyEvent& event) {
    // The repeats of a key that was just captured must not reach the focused
    // slot button, or a held Return would click it, arm it and capture itself.
    if (swallowedRepeatKey_ >= 0) {
        if (event.IsAutoRepeat() && event.GetKeyCode() == swallowedRepeatKey_) return;
        swallowedRepeatKey_ = -1;
    }
    if (!KeyPressBelongsToCapture()) {
        event.Skip();  // the key works as usual in the window
        return;
    }
    const KeyPress key = TranslateKeyPress(event);
    if (key.modifierAlone) return;  // the slot waits for the key the modifier goes with
    const std::uint8_t modifierBits = ModifierBitsOf(event);
    UpdateArrays(modifierBits, key.virtualKey, ComposeLabel(modifierBits, TranslatedKeyName(NameForVirtualKey(key.virtualKey))));
    KeyButton = 0;
    swallowedRepeatKey_ = event.GetKeyCode();
}

void VelkorFrm::OnKeyUp(wxKeyEvent& event) { event.Skip(); }

void VelkorFrm::UpdateArrays(std::uint8_t modifierBits, std::uint8_t virtualKey, const std::string& label) {
    if (KeyButton < 1 || KeyButton > kSlotCount) return;
    wxButton* button = SlotButton(KeyButton);
    button->SetBackgroundColour(kNotArmedColour);
    SetLabelIfChanged(button, wxString::FromUTF8(label));
    button->Refresh(true);
    const auto index = static_cast<std::size_t>(KeyButton - 1);
    image_.Modifier[index] = modifierBits;
    image_.UsageID[index] = UsageForVirtualKey(virtualKey);
}

}  // namespace velkor
