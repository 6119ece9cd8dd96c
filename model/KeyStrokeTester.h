// The key tester: each key stroke the board sends is matched against the
// slots of the configuration shown, kept in a short history, and counted per
// input, so a user can see that a turn or a press sends what it should.
// Times are passed in, so that the rates can be tested with a made-up clock.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "model/ConfigImage.h"

namespace velkor {

// The slots in use that send this usage with these modifier bits (Ctrl,
// Shift and Alt).  A usage of 0 is no key, and no slot sends it.
std::vector<int> SlotsSending(const ConfigImage& image, std::uint8_t usage, std::uint8_t modifierBits);

// With the HIDMacros key set the board sends its own fixed keys, not the
// slots' keys: strokes cannot be matched.
bool BoardSendsFixedKeySet(const ConfigImage& image);

class KeyStrokeTester {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kHistorySize = 100;

    struct Stroke {
        Clock::time_point time;
        std::string label;       // as a slot shows it, without the leading space
        std::vector<int> slots;  // the slots that send it; two or more: probably a mistake
    };

    // Matches the stroke and records it; returns the recorded stroke.
    const Stroke& Record(const ConfigImage& image, std::uint8_t usage, std::uint8_t modifierBits, std::string label,
                         Clock::time_point now);

    // Newest first.
    const std::deque<Stroke>& History() const { return history_; }
    // Strokes counted for a module (1..8) or switch (17..32) since the last clear.
    int Count(int input) const;
    // ... of which within the second before now.
    int LastSecond(int input, Clock::time_point now) const;

    void Clear();

private:
    std::deque<Stroke> history_;
    std::map<int, int> counts_;
    std::map<int, std::deque<Clock::time_point>> recent_;  // per input, oldest first
};

}  // namespace velkor
