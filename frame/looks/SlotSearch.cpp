#include "frame/looks/SlotSearch.h"

#include <algorithm>
#include <cctype>

namespace velkor {
namespace {

// Letters of A to Z in lower case; other characters as they are, since a
// note's other letters are compared as typed.
std::string Folded(const std::string& text) {
    std::string folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return folded;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool StrokeMatches(const std::string& label, const std::string& query) {
    if (label == query) return true;
    std::size_t from = 0;
    while (from <= label.size()) {
        const std::size_t plus = label.find('+', from);
        const std::size_t end = plus == std::string::npos ? label.size() : plus;
        if (label.compare(from, end - from, query) == 0 && end - from == query.size()) return true;
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    return false;
}

}  // namespace

std::vector<int> SlotsMatching(const std::string& query, const PageLooks& looks, const Annotations& notes) {
    const std::string wanted = Folded(Trimmed(query));
    std::vector<int> found;
    if (wanted.empty()) return found;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const SlotLook& look = looks.slots[static_cast<std::size_t>(slot - 1)];
        const std::string label = Folded(Trimmed(look.label));
        if (!look.usable || label.empty()) continue;
        if (StrokeMatches(label, wanted) || Folded(notes.SlotNote(slot)).find(wanted) != std::string::npos ||
            Folded(notes.NameOfSlotInput(slot)).find(wanted) != std::string::npos)
            found.push_back(slot);
    }
    return found;
}

}  // namespace velkor
