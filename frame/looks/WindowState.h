// What the window shows beyond the configuration image: the state that its
// handlers change as the user works, kept as data.  The looks of every page
// (PageLooks) are computed from this and the image; the widgets are only
// written from them.  No toolkit types here.
//
// Some of this state is not a function of the image because the window has
// always behaved so, and boards, files and users rely on how it looks: each
// such piece says why where it is changed.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "model/Annotations.h"
#include "model/ConfigImage.h"

namespace velkor {

// What a slot button's label shows.
enum class SlotShows {
    AsBuilt,    // nothing yet: no refresh has reached its input
    KeyStroke,  // the stroke the image holds for it
    Nothing,    // its input's function does not use it
};

// The key-set button: the label names the set its next click chooses.
enum class KeySetShows {
    AsBuilt,          // the label it was built with, the toolkit's colours
    OwnKeys,          // the slots' strokes are used
    HidMacrosChosen,  // the user's click chose the board's set
    HidMacrosRead,    // a board or a file brought the board's set
};

// The two timing fields, in the order of the page.
enum class TimingField : std::size_t { Length, Space };
constexpr std::size_t kTimingFieldCount = 2;

class WindowState {
public:
    WindowState();

    // The whole window from the image (after a read, a load, undo).
    void ShowImage(const ConfigImage& image);
    // One input's row from its function byte: module 1..8 or switch 17..32.
    void ShowRow(int input, const ConfigImage& image);
    // A stroke went into the slot, whatever way it came.
    void StrokeStored(int slot) { slotShows_[Index(slot)] = SlotShows::KeyStroke; }
    // The key-set toggle: it locks or unlocks all 64 slots at once, whatever
    // their inputs use; a function picked later unlocks that input's slots.
    void KeySetChosen(bool hidMacros);
    void DisableButtons() {
        slotEnabled_.fill(false);
        slotLocked_.fill(true);
    }
    void EnableButtons() { slotEnabled_.fill(true); }
    // What the user typed into a timing field; it shows as typed until the
    // window shows the image's value again.
    void Typed(TimingField field, const std::string& text) { typed_[static_cast<std::size_t>(field)] = text; }
    void ShowTiming() { typed_.fill(std::nullopt); }
    // What the Names page's editor edits: the title, an input's name or a
    // slot's note.  Picked in its list; not a function of the image.
    void EditNamesOf(const AnnotationTarget& target) { namesTarget_ = target; }
    const AnnotationTarget& NamesTarget() const { return namesTarget_; }
    // The slot Find shows now (0: none): it stands out while Find keeps the
    // keyboard in its own field.
    void FindShows(int slot) { foundSlot_ = slot; }
    int FoundSlot() const { return foundSlot_; }
    // Started without a board: the version says there is none to read.
    void NoBoardAtStart() { noBoardAtStart_ = true; }

    // Whether the slot (0: none) was locked, disabled or left unused, since
    // this was last asked: an armed slot then lets go, so that no key lands
    // in it.  Asked whenever the window shows its looks.
    bool LockedSinceAsked(int slot) {
        const bool locked = slot != 0 && slotLocked_[Index(slot)];
        slotLocked_.fill(false);
        return locked;
    }

    SlotShows Shows(int slot) const { return slotShows_[Index(slot)]; }
    bool Enabled(int slot) const { return slotEnabled_[Index(slot)]; }
    bool RowShown(int input) const { return rowShown_[RowIndex(input)]; }
    const std::optional<std::string>& TypedText(TimingField field) const { return typed_[static_cast<std::size_t>(field)]; }
    KeySetShows KeySet() const { return keySet_; }
    bool NoBoardShown() const { return noBoardAtStart_; }

private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }
    // Modules 1..8 first, then switches 17..32.
    static std::size_t RowIndex(int input) {
        return static_cast<std::size_t>(input <= kModuleCount ? input - 1 : kModuleCount + input - kFirstSwitch);
    }

    std::array<SlotShows, kSlotCount> slotShows_;
    std::array<bool, kSlotCount> slotEnabled_;
    std::array<bool, kSlotCount> slotLocked_{};  // since LockedSinceAsked last looked
    std::array<bool, kModuleCount + kSwitchCount> rowShown_{};
    std::array<std::optional<std::string>, kTimingFieldCount> typed_;
    KeySetShows keySet_ = KeySetShows::AsBuilt;
    bool noBoardAtStart_ = false;
    AnnotationTarget namesTarget_;
    int foundSlot_ = 0;
};

}  // namespace velkor
