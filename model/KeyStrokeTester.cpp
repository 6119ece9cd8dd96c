#include "model/KeyStrokeTester.h"

#include <algorithm>
#include <set>

#include "model/SlotPlaces.h"

namespace velkor {
namespace {

constexpr std::uint8_t kModifierMask = ModifierBit::Ctrl | ModifierBit::Shift | ModifierBit::Alt;
constexpr auto kRateWindow = std::chrono::seconds(1);

}  // namespace

std::vector<int> SlotsSending(const ConfigImage& image, std::uint8_t usage, std::uint8_t modifierBits) {
    std::vector<int> slots;
    if (usage == 0) return slots;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        if (image.UsageID[i] == usage && (image.Modifier[i] & kModifierMask) == (modifierBits & kModifierMask) &&
            SlotInUse(image, slot))
            slots.push_back(slot);
    }
    return slots;
}

bool BoardSendsFixedKeySet(const ConfigImage& image) { return image.Configuration[ConfigByte::KeySet] != 0; }

const KeyStrokeTester::Stroke& KeyStrokeTester::Record(const ConfigImage& image, std::uint8_t usage,
                                                        std::uint8_t modifierBits, std::string label,
                                                        Clock::time_point now) {
    Stroke stroke{now, std::move(label), {}};
    if (!BoardSendsFixedKeySet(image)) stroke.slots = SlotsSending(image, usage, modifierBits);
    std::set<int> inputs;
    for (const int slot : stroke.slots) inputs.insert(PlaceOfSlot(slot).input);
    for (const int input : inputs) {
        ++counts_[input];
        std::deque<Clock::time_point>& recent = recent_[input];
        recent.push_back(now);
        while (!recent.empty() && now - recent.front() >= kRateWindow) recent.pop_front();
    }
    history_.push_front(std::move(stroke));
    if (history_.size() > kHistorySize) history_.pop_back();
    return history_.front();
}

int KeyStrokeTester::Count(int input) const {
    const auto found = counts_.find(input);
    return found == counts_.end() ? 0 : found->second;
}

int KeyStrokeTester::LastSecond(int input, Clock::time_point now) const {
    const auto found = recent_.find(input);
    if (found == recent_.end()) return 0;
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [now](Clock::time_point t) { return now - t < kRateWindow && t <= now; }));
}

void KeyStrokeTester::Clear() {
    history_.clear();
    counts_.clear();
    recent_.clear();
}

}  // namespace velkor
