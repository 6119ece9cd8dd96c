// The strokes that may not reach the program a board is meant for, as data:
// each rule says which strokes it is about, on which systems, why in plain
// words, and who takes them.  model/StrokeCheck applies them to an image.
// Only what the desktops do as they come: a shortcut a user must first set
// up is not a reason to warn everybody.
#pragma once

#include <cstdint>
#include <vector>

namespace velkor {

// The systems a rule is about, as bits.
using SystemSet = std::uint8_t;
namespace StrokeSystem {
constexpr SystemSet Linux = 0x01;
constexpr SystemSet Windows = 0x02;
constexpr SystemSet Every = Linux | Windows;
}  // namespace StrokeSystem

enum class FindingKind {
    SameStroke,      // two slots in use send the same stroke
    TakenByDesktop,  // the desktop acts on it before any program sees it
    CtrlAltAsAltGr,  // Windows types the layout's AltGr character for it
    NumLock,         // what it sends depends on NumLock
    SendsNothing,    // a slot in use holds no key
};

// What a rule looks at in a slot's stroke.
enum class StrokeMatch {
    Exact,           // these modifiers and a key of firstUsage..lastUsage
    AnyModifiers,    // a key of firstUsage..lastUsage, whatever the modifiers
    CtrlAltOnAltGr,  // Ctrl+Alt (Shift or not) on a key the layout gives something at AltGr
    NoKey,           // no key at all
    SentTwice,       // the same key and modifiers as another slot in use
};

struct StrokeRule {
    const char* id;  // starts the key of each finding: stored in files, never changed
    FindingKind kind;
    SystemSet systems;
    StrokeMatch match;
    std::uint8_t modifiers;
    std::uint8_t firstUsage, lastUsage;
    // N_(): the reason in plain words, with {stroke}, {slots}, {places},
    // {number} (the key's place in its range, from 1), {other} (the key sent
    // with NumLock off), {key}, {typed} and {layout} filled in.
    const char* reason;
    const char* where;  // N_(): who takes it, and where
};

const std::vector<StrokeRule>& StrokeRules();

// The key that a keypad key sends while NumLock is off (End for Num1); 0 for
// the keypad's 5, which sends no key a program acts on, and for any other.
std::uint8_t UsageWithNumLockOff(std::uint8_t usage);

}  // namespace velkor
