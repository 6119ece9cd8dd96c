#include "model/TimingValue.h"

namespace velkor {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::optional<std::uint8_t> ParseTimingValue(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.empty() || text.size() > 3) return std::nullopt;  // 250 has three digits
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < kMinTimingMs || value > kMaxTimingMs) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace velkor
