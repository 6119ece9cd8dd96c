// Which of a configuration's strokes may not reach the program it is meant
// for, and why: the rules of model/StrokeRules applied to the slots that
// their inputs use.  A finding names its slots, its rule (the reason and who
// takes the stroke) and a key that stays the same across Save and Load, by
// which the user's dismissal (Annotations::dismissed) finds it again.  The
// check only reads: it never changes what is written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Annotations.h"
#include "model/ConfigImage.h"
#include "model/KeyTyping.h"
#include "model/StrokeRules.h"

namespace velkor {

struct StrokeFinding {
    const StrokeRule* rule = nullptr;
    std::vector<int> slots;  // ascending; more than one only for the same stroke sent twice
    std::uint8_t modifiers = 0;
    std::uint8_t usage = 0;
    SystemSet systems = 0;  // where it applies: the rule's systems among those checked
    TypedText typed;        // for Ctrl+Alt as AltGr: what the layout types
    std::string layout;     // and the layout's name
    std::string key;        // "linux-console:12:053b": the rule, the slots, the stroke's bytes

    FindingKind Kind() const { return rule->kind; }
};

struct StrokeCheck {
    // The board sends its own fixed key set: only strokes assigned twice are
    // checked, since the others are not what it sends.
    bool ownKeySet = false;
    std::vector<StrokeFinding> findings;  // by first slot, then in the rules' order
};

// A layout to check Ctrl+Alt strokes against as AltGr, and the name to give
// it in the reason ("German", "de"); none: that rule is not checked.
struct CheckedLayout {
    const KeyboardLayout* layout = nullptr;
    std::string name;
};

StrokeCheck CheckStrokes(const ConfigImage& image, SystemSet systems, const CheckedLayout& layout = {});

// The findings that the user has not dismissed.
std::vector<StrokeFinding> FindingsLeft(const StrokeCheck& check, const Annotations& notes);

// The words a finding's texts are made of, in the language of who shows them.
struct FindingWords {
    std::function<std::string(const char*)> translate;   // a catalogue's text; the CLI's stays as it is
    std::function<std::string(std::string_view)> keyName;  // a key name of the key tables
    std::function<std::string(int slot)> placeName;         // "Module 3 UP", "Module 3, UP/On"
};

// The stroke as a slot's label shows it, without the leading space
// ("alt+ctl+F2"); a key without a name is named by its number ("usage 70").
std::string StrokeText(std::uint8_t modifiers, std::uint8_t usage, const FindingWords& words);
// "3", "3 and 11", "3, 11 and 19".
std::string ListText(const std::vector<std::string>& items, const FindingWords& words);
// The reason in plain words, its blanks filled in.
std::string FindingReason(const StrokeFinding& finding, const FindingWords& words);
// Who takes the stroke, and where.
std::string FindingWhere(const StrokeFinding& finding, const FindingWords& words);

}  // namespace velkor
