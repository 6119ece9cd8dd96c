// What the user says a configuration means: a title for the whole, a name
// for each of its 24 inputs and a note for each of its 64 slots ("COM1
// knob", "COM1 fine +"), and the stroke findings the user has dismissed.
// They travel with the configuration (in its file, and per board beside its
// backups) but never to the board, which holds only the 192 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "model/ConfigImage.h"

namespace velkor {

constexpr int kInputCount = kModuleCount + kSwitchCount;  // modules 1..8, then switches 17..32

// The place of an input among the 24: modules first, then the switches.
constexpr std::size_t ModuleInputIndex(int module) { return static_cast<std::size_t>(module - 1); }
constexpr std::size_t SwitchInputIndex(int sw) { return static_cast<std::size_t>(kModuleCount + sw - kFirstSwitch); }

// Which input an index names: a module (1..8) or a switch (17..32).
struct InputRef {
    bool module;
    int number;
};
constexpr InputRef InputAt(std::size_t index) {
    return index < static_cast<std::size_t>(kModuleCount) ? InputRef{true, static_cast<int>(index) + 1}
                                                          : InputRef{false, kFirstSwitch + static_cast<int>(index) - kModuleCount};
}

struct Annotations {
    std::string title;
    std::array<std::string, kInputCount> inputNames;  // by ModuleInputIndex / SwitchInputIndex
    std::array<std::string, kSlotCount> slotNotes;    // slot s at s - 1
    // Keys of the stroke findings the user has dismissed; each an ASCII text
    // that names the finding and the slots it is about.
    std::set<std::string> dismissed;

    const std::string& SlotNote(int slot) const { return slotNotes[static_cast<std::size_t>(slot - 1)]; }
    // The name of the input that owns the slot.
    const std::string& NameOfSlotInput(int slot) const;

    bool Empty() const;
    bool operator==(const Annotations& other) const {
        return title == other.title && inputNames == other.inputNames && slotNotes == other.slotNotes &&
               dismissed == other.dismissed;
    }
    bool operator!=(const Annotations& other) const { return !(*this == other); }
};

// A configuration with what the user said of it: what a file holds, and
// what the window edits.
struct AnnotatedImage {
    ConfigImage image;
    Annotations notes;

    bool operator==(const AnnotatedImage& other) const { return image == other.image && notes == other.notes; }
    bool operator!=(const AnnotatedImage& other) const { return !(*this == other); }
};

// Titles, names and notes are short labels: at most this many characters.
constexpr std::size_t kLongestAnnotation = 64;

enum class AnnotationProblem {
    None,
    TooLong,           // more than kLongestAnnotation characters
    ControlCharacter,  // U+0000..U+001F or U+007F: a label is one line of text
    NotUtf8,           // bytes that are no UTF-8 text
};

// Whether text may be a title, name or note.
AnnotationProblem CheckAnnotation(std::string_view text);

// How many characters (code points) UTF-8 text holds.
std::size_t CharacterCount(std::string_view utf8);

// What a target of an annotation is, as the command line and the file name
// it: the title, a slot (1..64), a module (1..8) or a switch (17..32).
struct AnnotationTarget {
    enum class Kind { Title, Slot, Module, Switch };
    Kind kind = Kind::Title;
    int number = 0;
};

// "title", "slot:12", "module:3", "switch:17"; false for anything else,
// numbers out of range included.
bool ParseAnnotationTarget(std::string_view text, AnnotationTarget& target);

// The text a target holds, to read or change.
std::string& AnnotationAt(Annotations& notes, const AnnotationTarget& target);
const std::string& AnnotationAt(const Annotations& notes, const AnnotationTarget& target);

}  // namespace velkor
