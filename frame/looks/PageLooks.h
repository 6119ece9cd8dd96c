// What every page of the window shows, computed from the configuration
// image and the window's own state: each slot's label, tooltip, name,
// whether it is usable and armed; each input row's choices; each field's
// text and validity; the key-set and overrun buttons; the firmware version.
// The pages write their widgets from these and never read a widget back to
// learn what the window shows.  No toolkit types here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/looks/WindowState.h"
#include "model/Annotations.h"
#include "model/ConfigImage.h"
#include "model/StrokeCheck.h"
#include "model/Translatable.h"

namespace velkor {

// The words the looks are made of, in the user's language and layout.
struct Words {
    // A text of the window's catalogue.
    std::function<std::string(const char*)> translate;
    // A key name from the key tables, as a slot's label shows it.
    std::function<std::string(std::string_view)> keyName;
    // "Types “z” on this computer (German)"; empty where a key types what its label says.
    std::function<std::string(std::uint8_t usage, std::uint8_t modifierBits)> typesHere;
};

// What an armed slot shows instead of its key stroke, so that it stands out
// without relying on its colour.
inline constexpr const char* kArmedCue = N_("press a key\u2026");

// What a slot with a finding adds to its tooltip: the reasons, for %s.
inline constexpr const char* kFindingCue = N_("May not reach the program: %s");

struct SlotLook {
    std::string label;
    std::string tooltip;  // also what a screen reader reads after the name
    std::string name;     // what a screen reader calls it: its place and its stroke
    bool usable = true;
    bool armed = false;
    // Why its stroke may not reach the program, one finding a line; empty
    // for none.  The slot then carries a mark, and its tooltip says why.
    std::string finding;
    bool operator==(const SlotLook& other) const {
        return label == other.label && tooltip == other.tooltip && name == other.name && usable == other.usable &&
               armed == other.armed && finding == other.finding;
    }
    bool operator!=(const SlotLook& other) const { return !(*this == other); }
};

struct ModuleRowLook {
    int function = -1;  // the choice's item; -1: none
    int ratio = -1;
    bool ratioEnabled = true;
};

struct SwitchRowLook {
    int function = -1;
};

// A timing field, and the status texts that go with it.
struct TimingFieldFacts {
    std::size_t byte;
    const char* problem;    // while the field holds what the byte cannot take
    const char* corrected;  // with the value, once it takes it again
};
inline constexpr std::array<TimingFieldFacts, kTimingFieldCount> kTimingFields{{
    {ConfigByte::Length, N_(" Length must be 1 to 250 ms"), N_(" Length %s ms")},
    {ConfigByte::Space, N_(" Space must be 1 to 250 ms"), N_(" Space %s ms")},
}};

struct FieldLook {
    std::string text;
    bool valid = true;
    std::string problem;  // empty while valid
};

enum class KeySetColour { Toolkit, OwnKeys, HidMacros };
struct KeySetLook {
    std::string label;
    std::string name;
    KeySetColour colour = KeySetColour::Toolkit;
};

struct OverrunLook {
    std::string label;
    bool on = false;
};

// One line of the Names page's list: an input in use, or one of its slots
// in use, and what the editor edits when it is picked.
struct NamesRow {
    AnnotationTarget target;
    std::string text;  // "Module 1 (COM1 knob)", "    UP/On: ctl+Z — COM1 fine +"
    bool operator==(const NamesRow& other) const {
        return target.kind == other.target.kind && target.number == other.target.number && text == other.text;
    }
};

struct NamesLook {
    std::string title;
    std::vector<NamesRow> rows;  // empty: no input is in use
    int selected = -1;           // the row of the target being edited; -1 when the title is
    std::string editorLabel;     // "Name of Module 1:", "Note of Module 1, UP/On:", "Title:"
    std::string editorText;
};

struct PageLooks {
    std::array<SlotLook, kSlotCount> slots;         // by slot - 1
    std::array<ModuleRowLook, kModuleCount> modules;  // by module - 1
    std::array<SwitchRowLook, kSwitchCount> switches;  // by switch - 17
    std::array<FieldLook, kTimingFieldCount> timing;
    KeySetLook keySet;
    OverrunLook overrun;
    std::string firmwareVersion;
    NamesLook names;
};

// The label of the stroke the image holds for a 0-based slot index.
std::string GetKeyInfo(const ConfigImage& image, int index, const Words& words);

// "Module 3 (Heading knob)", or "Module 3" while it has no name.
std::string InputTitle(const InputRef& input, const Annotations& notes, const Words& words);
// What a slot is and does, for its tooltip, the Test page and Find:
// "Module 3 (Heading knob), UP/On: ctl+Z — heading bug +1"; without a name
// or a note, what there is.
std::string SlotSummary(const ConfigImage& image, const Annotations& notes, int slot, const Words& words);

// The reasons of the findings the user has not dismissed, per slot (by
// slot - 1), in the user's language.
using SlotFindings = std::array<std::string, kSlotCount>;
SlotFindings SlotFindingsOf(const StrokeCheck& check, const Annotations& notes, const Words& words);
// A finding's words in the user's language: slots by their window names.
FindingWords FindingWordsOf(const Words& words);

SlotLook SlotLookOf(const ConfigImage& image, const Annotations& notes, const WindowState& state, int armedSlot, int slot,
                    const Words& words, const std::string& finding = {});
NamesLook NamesLookOf(const ConfigImage& image, const Annotations& notes, const WindowState& state, const Words& words);
FieldLook FieldLookOf(const ConfigImage& image, const WindowState& state, TimingField field, const Words& words);
PageLooks LooksOf(const ConfigImage& image, const Annotations& notes, const WindowState& state, int armedSlot,
                  const Words& words, const SlotFindings& findings = {});

}  // namespace velkor
