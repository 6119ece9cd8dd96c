// Key slots: arming a slot, capturing a key stroke into it, and its label;
// and where a pressed key goes (a slot, the key tester, or the window).
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include "frame/AccessibleNames.h"
#include "frame/Accessibility.h"
#include "frame/ChangeOnlySetters.h"
#include "frame/CompositorShortcuts.h"
#include "frame/KeyStroke.h"
#include "frame/PageKeys.h"
#include "frame/TestPage.h"
#include "frame/TypedHere.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "model/KeyLabel.h"
#include "model/KeyTables.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

const wxColour kArmedColour = ColourOf(layout::kArmedSlotColour);
const wxColour kNotArmedColour = ColourOf(layout::kIdleSlotColour);

// What an armed slot shows instead of its key stroke, so that it stands out
// without relying on its colour.
const char* const kArmedCue = N_("press a key\u2026");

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

std::string VelkorFrm::GetKeyInfo(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return ComposeLabel(image_.Modifier[i], TranslatedKeyName(NameForUsage(image_.UsageID[i])));
}

void VelkorFrm::LabelSlot(int slot, const wxString& label) {
    // A slot whose page is not built yet gets its label, and with it its
    // name, when it is built (BuildControl).
    pages_.ShowText(ids::SlotButton(slot), label);
    if (wxWindow* button = pages_.Built(ids::SlotButton(slot)))
        SetAccessibleName(button, wxString::FromUTF8(layout::SlotNameWithLabel(slot, label.utf8_string())));
    DescribeTyping(slot);
}

void VelkorFrm::DescribeTyping(int slot) {
    wxButton* button = slotButtons_[static_cast<std::size_t>(slot - 1)];
    if (!button) return;  // described as it is built
    // Only a slot that shows its key stroke says what it types: not while it
    // is armed, nor while its input does not use it.
    const auto i = static_cast<std::size_t>(slot - 1);
    const bool showsItsKey = button->GetLabel() == wxString::FromUTF8(GetKeyInfo(slot - 1));
    const wxString typed = showsItsKey ? TypesOnThisComputer(image_.UsageID[i], image_.Modifier[i]) : wxString();
    const wxString usual = wxGetTranslation(layout::kSlotTooltip);
    const wxString tooltip = typed.empty() ? usual : usual + "\n" + typed;
    if (button->GetToolTipText() == tooltip) return;
    button->SetToolTip(tooltip);
    // What a screen reader reads after the name, on every toolkit: not all
    // of them take the tooltip for it by themselves.
    SetAccessibleDescription(button, tooltip);
}

void VelkorFrm::ShowSlotLabel(int slot, const wxString& label) {
    // The armed slot keeps its cue; the new label shows once it is disarmed.
    if (KeyButton.IsArmed(slot))
        armedSlotLabel_ = label;
    else
        LabelSlot(slot, label);
}

void VelkorFrm::SetSlotUsable(int slot, bool usable) {
    if (!usable && KeyButton.IsArmed(slot)) CancelArming();  // a key must not land in a slot its input does not use
    pages_.ShowEnabled(ids::SlotButton(slot), usable);
    ShowSlotLabel(slot, usable ? wxString::FromUTF8(GetKeyInfo(slot - 1)) : wxString(" "));
}

void VelkorFrm::DisableButtons() {
    CancelArming();
    for (int slot = 1; slot <= kSlotCount; ++slot) pages_.ShowEnabled(ids::SlotButton(slot), false);
}

void VelkorFrm::EnableButtons() {
    for (int slot = 1; slot <= kSlotCount; ++slot) pages_.ShowEnabled(ids::SlotButton(slot), true);
}

void VelkorFrm::ArmSlot(int slot) {
    CancelArming();
    wxButton* button = SlotButton(slot);
    armedSlotLabel_ = button->GetLabel();
    KeyButton.Arm(slot);
    Paint(button, true);
    LabelSlot(slot, wxGetTranslation(wxString::FromUTF8(kArmedCue)));
    SetAccessiblePressed(button, true);
    AskForCompositorShortcuts(this);  // Alt+Tab and the like are keys for the slot too
}

void VelkorFrm::CancelArming() {
    const int slot = KeyButton.Armed();
    if (slot == SlotArming::kNone) return;
    KeyButton.Disarm();
    GiveBackCompositorShortcuts(this);
    wxButton* button = SlotButton(slot);
    Paint(button, false);
    LabelSlot(slot, armedSlotLabel_);
    SetAccessiblePressed(button, false);
}

void VelkorFrm::SlotButtonClicked(int slot) {
    // Only the armed slot looks armed: a click on it disarms it, a click on
    // any other slot moves the arming there.
    if (KeyButton.IsArmed(slot))
        CancelArming();
    else
        ArmSlot(slot);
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

int VelkorFrm::SlotOf(const wxObject* window) const {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (window && slotButtons_[static_cast<std::size_t>(slot - 1)] == window) return slot;
    return 0;
}

void VelkorFrm::OnContextMenu(wxContextMenuEvent& event) {
    const int slot = SlotOf(event.GetEventObject());
    if (slot == 0) {
        event.Skip();
        return;
    }
    OpenSlotMenu(slot);
}

bool VelkorFrm::OpensSlotMenu(const wxKeyEvent& event) const {
    return event.GetKeyCode() == WXK_MENU || (event.GetKeyCode() == WXK_F10 && event.GetModifiers() == wxMOD_SHIFT);
}

void VelkorFrm::OpenSlotMenu(int slot) {
    const bool armed = KeyButton.IsArmed(slot);
    const auto action = services_.SlotAsk().AskSlotAction(SlotButton(slot), armed);
    if (!action) return;
    switch (*action) {
        case SlotAction::Cancel: CancelArming(); break;
        case SlotAction::Clear: StoreKeyStroke(slot, KeyStroke{}); break;
        case SlotAction::ChooseKey: {
            const auto index = static_cast<std::size_t>(slot - 1);
            const KeyStroke current{image_.Modifier[index], image_.UsageID[index]};
            if (const auto stroke = services_.SlotAsk().AskKeyStroke(this, wxString::FromUTF8(layout::SlotName(slot)), current))
                StoreKeyStroke(slot, *stroke);
            break;
        }
    }
}

void VelkorFrm::StoreKeyStroke(int slot, KeyStroke stroke) {
    if (KeyButton.IsArmed(slot)) CancelArming();
    const auto index = static_cast<std::size_t>(slot - 1);
    image_.Modifier[index] = stroke.modifierBits;
    image_.UsageID[index] = stroke.usage;
    LabelSlot(slot, wxString::FromUTF8(GetKeyInfo(slot - 1)));
}

void VelkorFrm::OnKeyDown(wxKeyEvent& event) {
    if (TestPageTakes(event)) return;
    if (KeyButton.IsRepeat(event.GetKeyCode())) return;  // see SlotArming
    // The Menu key and Shift+F10 open the menu of the focused slot, or of
    // the armed one, rather than being captured: that menu is the way to
    // cancel or clear without the mouse.  Escape stays a key users store.
    if (OpensSlotMenu(event)) {
        const int focused = SlotOf(wxWindow::FindFocus());
        const int slot = focused != 0 ? focused : (KeyPressBelongsToCapture() ? KeyButton.Armed() : 0);
        if (slot != 0) {
            OpenSlotMenu(slot);
            return;
        }
    }
    if (!KeyPressBelongsToCapture()) {
        if (UndoOrRedo(event)) return;
        // The page keys work wherever the focus is, the command row included,
        // rather than only inside the notebook.
        if (const PageKey page = PageKeyOf(DecodeKeyStroke(event).stroke); page == PageKey::Previous || page == PageKey::Next) {
            TurnPage(Notebook, page);
            return;
        }
        event.Skip();  // the key works as usual in the window
        return;
    }
    const DecodedKeyStroke decoded = DecodeKeyStroke(event);
    if (decoded.modifierAlone) return;  // the slot waits for the key the modifier goes with
    UpdateArrays(decoded.stroke.modifierBits, decoded.virtualKey, decoded.label);
    KeyButton.Captured(event.GetKeyCode());
    GiveBackCompositorShortcuts(this);
}

void VelkorFrm::OnKeyUp(wxKeyEvent& event) {
    KeyButton.Released(event.GetKeyCode());
    event.Skip();
}

void VelkorFrm::UpdateArrays(std::uint8_t modifierBits, std::uint8_t virtualKey, const std::string& label) {
    const int slot = KeyButton.Armed();
    if (slot < 1 || slot > kSlotCount) return;
    wxButton* button = SlotButton(slot);
    Paint(button, false);
    LabelSlot(slot, wxString::FromUTF8(label));
    SetAccessiblePressed(button, false);
    const auto index = static_cast<std::size_t>(slot - 1);
    image_.Modifier[index] = modifierBits;
    image_.UsageID[index] = UsageForVirtualKey(virtualKey);
}


bool VelkorFrm::TestPageTakes(const wxKeyEvent& event) {
    // A key that reaches the char hook was typed into this window, so the
    // window is the active one.  Every key is the page's, Space, Enter, Tab
    // and Escape included: the board may send any of them.  Only the page
    // keys are the user's: a way out, and to Clear.
    if (!testPage_ || Notebook->GetCurrentPage() != testPage_) return false;
    const DecodedKeyStroke stroke = DecodeKeyStroke(event);
    switch (PageKeyOf(stroke.stroke)) {
        case PageKey::Previous:
        case PageKey::Next: TurnPage(Notebook, PageKeyOf(stroke.stroke)); return true;
        case PageKey::ClearTest: testPage_->Clear(); return true;
        case PageKey::None: break;
    }
    if (!stroke.modifierAlone) testPage_->Take(image_, stroke);
    return true;
}

}  // namespace velkor
