// Key slots: arming a slot, capturing a key stroke into it, and its label.
#include <wx/button.h>
#include <wx/panel.h>

#include "frame/ChangeOnlySetters.h"
#include "frame/KeyStroke.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "model/KeyLabel.h"
#include "model/KeyTables.h"

namespace velkor {
namespace {

const wxColour kArmedColour = ColourOf(layout::kArmedSlotColour);
const wxColour kNotArmedColour = ColourOf(layout::kIdleSlotColour);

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
    wxButton* button = slotButtons_[static_cast<std::size_t>(slot - 1)];
    ShowEnabled(button, ids::SlotButton(slot), usable);
    ShowText(button, ids::SlotButton(slot), usable ? wxString::FromUTF8(GetKeyInfo(slot - 1)) : wxGetTranslation(" "));
}

void VelkorFrm::DisableButtons() {
    for (int slot = 1; slot <= kSlotCount; ++slot) ShowEnabled(slotButtons_[static_cast<std::size_t>(slot - 1)], ids::SlotButton(slot), false);
}

void VelkorFrm::EnableButtons() {
    for (int slot = 1; slot <= kSlotCount; ++slot) ShowEnabled(slotButtons_[static_cast<std::size_t>(slot - 1)], ids::SlotButton(slot), true);
}

void VelkorFrm::SlotButtonClicked(int slot) {
    // Only the armed slot looks armed: a click on it disarms it, a click on
    // any other slot moves the arming there.
    if (KeyButton.IsArmed(slot)) {
        Paint(SlotButton(slot), kNotArmedColour);
        KeyButton.Disarm();
        return;
    }
    if (KeyButton.Armed() != SlotArming::kNone) Paint(SlotButton(KeyButton.Armed()), kNotArmedColour);
    Paint(SlotButton(slot), kArmedColour);
    KeyButton.Arm(slot);
    // The clicked button keeps the focus: while a slot is armed, key presses
    // on a slot button belong to the capture (KeyPressBelongsToCapture).
}

bool VelkorFrm::KeyPressBelongsToCapture() const {
    if (KeyButton.Armed() == SlotArming::kNone) return false;
    const wxWindow* focus = wxWindow::FindFocus();
    if (!focus || focus == this || focus == EncoderPage || focus == SwitchPage || focus == ParameterPage) return true;
    for (const wxButton* button : slotButtons_)
        if (focus == button) return true;
    return false;  // a choice, a text field or a command button has the key
}

void VelkorFrm::OnKeyDown(wxKeyEvent& event) {
    if (TestPageTakes(event)) return;
    if (KeyButton.IsRepeat(event.GetKeyCode())) return;  // see SlotArming
    if (!KeyPressBelongsToCapture()) {
        if (UndoOrRedo(event)) return;
        event.Skip();  // the key works as usual in the window
        return;
    }
    const DecodedKeyStroke stroke = DecodeKeyStroke(event);
    if (stroke.modifierAlone) return;  // the slot waits for the key the modifier goes with
    UpdateArrays(stroke.modifierBits, stroke.virtualKey, stroke.label);
    KeyButton.Captured(event.GetKeyCode());
}

void VelkorFrm::OnKeyUp(wxKeyEvent& event) {
    KeyButton.Released(event.GetKeyCode());
    event.Skip();
}

void VelkorFrm::UpdateArrays(std::uint8_t modifierBits, std::uint8_t virtualKey, const std::string& label) {
    const int slot = KeyButton.Armed();
    if (slot < 1 || slot > kSlotCount) return;
    wxButton* button = SlotButton(slot);
    button->SetBackgroundColour(kNotArmedColour);
    SetLabelIfChanged(button, wxString::FromUTF8(label));
    button->Refresh(true);
    const auto index = static_cast<std::size_t>(slot - 1);
    image_.Modifier[index] = modifierBits;
    image_.UsageID[index] = UsageForVirtualKey(virtualKey);
}

}  // namespace velkor
