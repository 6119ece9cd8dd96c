#include "model/StrokeCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "model/KeyLabel.h"
#include "model/KeyTables.h"
#include "model/SlotPlaces.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

// TRANSLATORS: the last two items of a list ("3, 11 and 19").
constexpr const char* kListAnd = N_("{first} and {last}");

constexpr std::uint8_t kCtrlAlt = ModifierBit::Ctrl | ModifierBit::Alt;

struct Stroke {
    std::uint8_t modifiers;
    std::uint8_t usage;
    bool operator<(const Stroke& other) const {
        return std::pair(modifiers, usage) < std::pair(other.modifiers, other.usage);
    }
};

Stroke StrokeOf(const ConfigImage& image, int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    return {image.Modifier[i], image.UsageID[i]};
}

bool InRange(const StrokeRule& rule, std::uint8_t usage) { return usage >= rule.firstUsage && usage <= rule.lastUsage; }

// "linux-console:12:053b".
std::string KeyOf(const StrokeRule& rule, const std::vector<int>& slots, Stroke stroke) {
    std::string key = rule.id;
    for (std::size_t i = 0; i < slots.size(); ++i) key += (i == 0 ? ":" : ",") + std::to_string(slots[i]);
    char bytes[8];
    std::snprintf(bytes, sizeof bytes, ":%02x%02x", stroke.modifiers, stroke.usage);
    return key + bytes;
}

// What the layout types for a Ctrl+Alt stroke taken as AltGr; nothing for
// any other stroke, or a key that AltGr leaves alone.
TypedText TypedAsAltGr(const CheckedLayout& layout, Stroke stroke) {
    if (!layout.layout || (stroke.modifiers & kCtrlAlt) != kCtrlAlt || stroke.usage == 0) return {};
    return layout.layout->TypesWithAltGr(stroke.usage, (stroke.modifiers & ModifierBit::Shift) != 0);
}

// Whether the rule is about the one slot's stroke; typed receives what the
// layout types where the rule asks it.
bool Matches(const StrokeRule& rule, Stroke stroke, const CheckedLayout& layout, TypedText& typed) {
    switch (rule.match) {
        case StrokeMatch::Exact: return stroke.modifiers == rule.modifiers && InRange(rule, stroke.usage);
        case StrokeMatch::AnyModifiers: return InRange(rule, stroke.usage);
        case StrokeMatch::CtrlAltOnAltGr:
            typed = TypedAsAltGr(layout, stroke);
            return typed.kind != TypedText::Kind::Nothing;
        case StrokeMatch::NoKey: return stroke.usage == 0;
        case StrokeMatch::SentTwice: return false;  // about slots together, below
    }
    return false;
}

// A finding of rule about slots, which send stroke, where it applies.  Made
// member by member: GCC 12 at -O2 takes a brace-made one's empty strings
// for unset ones.
StrokeFinding Found(const StrokeRule& rule, const std::vector<int>& slots, Stroke stroke, SystemSet where) {
    StrokeFinding finding;
    finding.rule = &rule;
    finding.slots = slots;
    finding.modifiers = stroke.modifiers;
    finding.usage = stroke.usage;
    finding.systems = where;
    finding.key = KeyOf(rule, slots, stroke);
    return finding;
}

// The text with each "{name}" replaced by its value, in one pass: a value
// is never read for blanks of its own.
std::string Filled(const std::string& text, const std::map<std::string, std::string>& blanks) {
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            filled += text.substr(at);
            break;
        }
        const auto blank = blanks.find(text.substr(open + 1, close - open - 1));
        filled += text.substr(at, open - at) + (blank != blanks.end() ? blank->second : text.substr(open, close - open + 1));
        at = close + 1;
    }
    return filled;
}

}  // namespace

StrokeCheck CheckStrokes(const ConfigImage& image, SystemSet systems, const CheckedLayout& layout) {
    StrokeCheck check;
    check.ownKeySet = image.Configuration[ConfigByte::KeySet] != 0;
    std::vector<int> inUse;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (SlotInUse(image, slot)) inUse.push_back(slot);

    std::map<Stroke, std::vector<int>> slotsOfStroke;
    for (const int slot : inUse)
        if (StrokeOf(image, slot).usage != 0) slotsOfStroke[StrokeOf(image, slot)].push_back(slot);

    for (const StrokeRule& rule : StrokeRules()) {
        const SystemSet where = rule.systems & systems;
        if (where == 0) continue;
        if (rule.match == StrokeMatch::SentTwice) {
            for (const auto& [stroke, slots] : slotsOfStroke)
                if (slots.size() > 1) check.findings.push_back(Found(rule, slots, stroke, where));
            continue;
        }
        // With its own key set the board sends none of the slots' strokes.
        if (check.ownKeySet) continue;
        for (const int slot : inUse) {
            const Stroke stroke = StrokeOf(image, slot);
            TypedText typed;
            if (!Matches(rule, stroke, layout, typed)) continue;
            const std::string layoutName = typed.kind == TypedText::Kind::Nothing ? std::string() : layout.name;
            StrokeFinding finding = Found(rule, {slot}, stroke, where);
            finding.typed = std::move(typed);
            finding.layout = layoutName;
            check.findings.push_back(std::move(finding));
        }
    }
    // Rules first were only for finding; a reader goes by slot.
    std::stable_sort(check.findings.begin(), check.findings.end(),
                     [](const StrokeFinding& a, const StrokeFinding& b) { return a.slots.front() < b.slots.front(); });
    return check;
}

std::vector<StrokeFinding> FindingsLeft(const StrokeCheck& check, const Annotations& notes) {
    std::vector<StrokeFinding> left;
    for (const StrokeFinding& finding : check.findings)
        if (notes.dismissed.count(finding.key) == 0) left.push_back(finding);
    return left;
}

std::string StrokeText(std::uint8_t modifiers, std::uint8_t usage, const FindingWords& words) {
    const std::string_view name = NameForUsage(usage);
    const std::string key = name.empty() ? "usage " + std::to_string(usage) : words.keyName(name);
    return ComposeLabel(modifiers, key).substr(1);
}

std::string ListText(const std::vector<std::string>& items, const FindingWords& words) {
    if (items.empty()) return {};
    std::string first = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i) first += ", " + items[i];
    if (items.size() == 1) return first;
    return Filled(words.translate(kListAnd), {{"first", first}, {"last", items.back()}});
}

std::string FindingReason(const StrokeFinding& finding, const FindingWords& words) {
    std::vector<std::string> slots, places;
    for (const int slot : finding.slots) {
        slots.push_back(std::to_string(slot));
        places.push_back(words.placeName(slot));
    }
    const StrokeRule& rule = *finding.rule;
    const std::uint8_t sentWithNumLockOff = UsageWithNumLockOff(finding.usage);
    // Named as the window names what a key types: a dead key by its accent.
    const std::string typed =
        "\u201C" + std::string(finding.typed.kind == TypedText::Kind::DeadKey ? "dead " : "") + finding.typed.text + "\u201D";
    return Filled(words.translate(rule.reason),
                  {{"stroke", StrokeText(finding.modifiers, finding.usage, words)},
                   {"slots", ListText(slots, words)},
                   {"places", ListText(places, words)},
                   {"number", std::to_string(finding.usage - rule.firstUsage + 1)},
                   {"other", sentWithNumLockOff ? StrokeText(0, sentWithNumLockOff, words) : std::string()},
                   {"key", StrokeText(0, finding.usage, words)},
                   {"typed", typed},
                   {"layout", finding.layout}});
}

std::string FindingWhere(const StrokeFinding& finding, const FindingWords& words) { return words.translate(finding.rule->where); }

}  // namespace velkor
