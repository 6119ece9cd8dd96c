// The 64 slot buttons of the Encoders and Switches pages.  Each is written
// from its look as it is built and whenever its look changes; what a button
// was last written with is kept here, so nothing reads a button back.
#pragma once

#include <array>
#include <string>

#include "frame/looks/PageLooks.h"

class wxButton;
class wxString;
class wxObject;

namespace velkor {

class SlotButtons {
public:
    // A slot's button just built with its layout row's label and tooltip
    // (which the toolkit also reads as its description): it shows its look
    // at once.
    void Adopt(int slot, wxButton* button, const wxString& builtLabel, const wxString& builtTooltip, const SlotLook& look);
    // Every built button whose look changed.
    void Show(const std::array<SlotLook, kSlotCount>& looks);
    // The marks of the stroke check wait until the window has appeared: a
    // button given its first image is laid out anew, which for every slot
    // would cost the window's first frame a third more.  From the first call
    // on, the marks of looks are shown, and each one at once from then on.
    void ShowMarks(const std::array<SlotLook, kSlotCount>& looks);

    wxButton* Button(int slot) const { return buttons_[Index(slot)]; }
    // The slot of a button; 0 for any other window.
    int SlotOf(const wxObject* window) const;

private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }
    void Write(int slot, const SlotLook& look);

    std::array<wxButton*, kSlotCount> buttons_{};  // nullptr until its page is built
    void WriteMark(int slot, const SlotLook& look);

    std::array<SlotLook, kSlotCount> shown_;        // what each button was last written with
    std::array<std::string, kSlotCount> markShown_;  // the finding each button's mark shows; empty: none
    bool marksHeld_ = true;
};

}  // namespace velkor
