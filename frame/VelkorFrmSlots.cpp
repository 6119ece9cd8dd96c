// Key slots: arming a slot, the one way a key stroke goes into a slot
// (captured, chosen or cleared), the slot menu; and where a pressed key goes
// (a slot, the key tester, or the window).
#include <wx/button.h>
#include <wx/notebook.h>

#include "frame/CompositorShortcuts.h"
#include "frame/PageKeys.h"
#include "frame/VelkorFrm.h"
#include "frame/layout/AccessibleNames.h"
#include "frame/pages/TestPage.h"
#include "model/KeyTables.h"

namespace velkor {
namespace {

// The Menu key and Shift+F10 open a slot's menu, as a right click does.
bool OpensSlotMenu(const wxKeyEvent& event) {
    return event.GetKeyCode() == WXK_MENU || (event.GetKeyCode() == WXK_F10 && event.GetModifiers() == wxMOD_SHIFT);
}

}  // namespace

void VelkorFrm::ArmSlot(int slot) {
    CancelArming();
    KeyButton.Arm(slot);
    ShowLooks();
    AskForCompositorShortcuts(this);  // Alt+Tab and the like are keys for the slot too
}

void VelkorFrm::CancelArming() {
    if (KeyButton.Armed() == SlotArming::kNone) return;
    KeyButton.Disarm();
    GiveBackCompositorShortcuts(this);
    ShowLooks();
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
    if (!focus || focus == this || book_.IsPage(focus) || slots_.SlotOf(focus) != 0) return true;
    return false;  // a choice, a text field or a command button has the key
}

void VelkorFrm::OnContextMenu(wxContextMenuEvent& event) {
    const int slot = slots_.SlotOf(event.GetEventObject());
    if (slot == 0) {
        event.Skip();
        return;
    }
    OpenSlotMenu(slot);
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

void VelkorFrm::UpdateArrays(KeyStroke stroke) {
    const int slot = KeyButton.Armed();
    if (slot < 1 || slot > kSlotCount) return;
    StoreKeyStroke(slot, stroke);
}

void VelkorFrm::StoreKeyStroke(int slot, KeyStroke stroke) {
    const auto index = static_cast<std::size_t>(slot - 1);
    image_.Modifier[index] = stroke.modifierBits;
    image_.UsageID[index] = stroke.usage;
    state_.StrokeStored(slot);
    if (KeyButton.IsArmed(slot))
        CancelArming();  // which shows the stroke
    else
        ShowLooks();
}

void VelkorFrm::OnKeyDown(wxKeyEvent& event) {
    if (book_.TestPageShown()) {
        // Every key is the page's while it is shown: the board may send any.
        book_.Tester()->TakeKey(event, image_, notes_);
        return;
    }
    if (KeyButton.IsRepeat(event.GetKeyCode())) return;  // see SlotArming
    // The Menu key and Shift+F10 open the menu of the focused slot, or of
    // the armed one, rather than being captured: that menu is the way to
    // cancel or clear without the mouse.  Escape stays a key users store.
    if (OpensSlotMenu(event)) {
        const int focused = slots_.SlotOf(wxWindow::FindFocus());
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
            TurnPage(book_.Notebook(), page);
            return;
        }
        event.Skip();  // the key works as usual in the window
        return;
    }
    const DecodedKeyStroke decoded = DecodeKeyStroke(event);
    if (decoded.modifierAlone) return;  // the slot waits for the key the modifier goes with
    UpdateArrays(decoded.stroke);
    KeyButton.Captured(event.GetKeyCode());
}

void VelkorFrm::OnKeyUp(wxKeyEvent& event) {
    KeyButton.Released(event.GetKeyCode());
    event.Skip();
}

}  // namespace velkor
