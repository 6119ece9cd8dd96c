// Which slot waits for a key stroke, and which captured key is still held.
//
// A held key repeats; its repeats must not reach the focused slot button
// (a held Return would click it, arm it and capture itself).  The toolkit's
// own repeat flag cannot be trusted (wxGTK 3.2.2 leaves it uninitialised),
// so a repeat is told by the keys themselves: the captured key pressed again
// before it was released and before any other key was pressed.
#pragma once

namespace velkor {

class SlotArming {
public:
    static constexpr int kNone = 0;

    int Armed() const { return armed_; }
    bool IsArmed(int slot) const { return slot != kNone && armed_ == slot; }
    void Arm(int slot) { armed_ = slot; }
    void Disarm() { armed_ = kNone; }

    // The armed slot took this key: the slot is disarmed, the key held.
    void Captured(long keyCode) {
        armed_ = kNone;
        heldKey_ = keyCode;
    }
    // True for a repeat of the held key; any other key ends the hold.
    bool IsRepeat(long keyCode) {
        if (heldKey_ == keyCode) return true;
        heldKey_ = kNoKey;
        return false;
    }
    void Released(long keyCode) {
        if (heldKey_ == keyCode) heldKey_ = kNoKey;
    }

private:
    static constexpr long kNoKey = -1;
    int armed_ = kNone;
    long heldKey_ = kNoKey;
};

}  // namespace velkor
