// The words a sheet is made of.  The texts below are its English headings,
// marked for the window's catalogue; whoever makes a sheet passes how they
// read in its language (the window its catalogue, velkor-cli none), and how
// a stroke is named and what it types where the sheet will be used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/ConfigImage.h"
#include "model/Translatable.h"

namespace velkor::sheet {

inline constexpr const char* kUntitled = N_("Encoder board configuration");
inline constexpr const char* kBoardFact = N_("Board %s");
inline constexpr const char* kFileFact = N_("File %s");
inline constexpr const char* kDateFact = N_("Date %s");
inline constexpr const char* kLayoutFact = N_("Keys typed as on the layout %s");
inline constexpr const char* kTimingFact = N_("Key strokes %d ms long, %d ms apart");
inline constexpr const char* kOverrunOn = N_("Overrun on");
inline constexpr const char* kOverrunOff = N_("Overrun off");
inline constexpr const char* kNotInUseFact = N_("Inputs not in use: %d");
inline constexpr const char* kMacroKeySet =
    N_("The board sends the key set of the macro program (HIDMacros), not the keys listed here.");
inline constexpr const char* kModuleHeading = N_("Module %d");
inline constexpr const char* kSwitchHeading = N_("Switch %d");
inline constexpr const char* kEventHeading = N_("Event");
inline constexpr const char* kSlotHeading = N_("Slot");
inline constexpr const char* kStrokeHeading = N_("Stroke");
inline constexpr const char* kNoteHeading = N_("Note");
inline constexpr const char* kNoStroke = N_("(none)");
inline constexpr const char* kTypesHere = N_("types \u201C%s\u201D here");

struct SheetWords {
    // A text above (or a function, event or column name of the model's
    // tables) in the sheet's language.
    std::function<std::string(const char*)> translate = [](const char* english) { return std::string(english); };
    // The stroke of a slot (1..64) as the window labels it, without the
    // label's leading space; empty for none.
    std::function<std::string(const ConfigImage& image, int slot)> strokeLabel;
    // What the stroke types where the sheet is used ("z", "ctl+z"); empty
    // where it types what its label says, or no layout is known.
    std::function<std::string(std::uint8_t usage, std::uint8_t modifierBits)> typedHere;
    // The layout typedHere asks, for the sheet's facts; empty: none named.
    std::string layoutName;
    // The sheet's language as a document names it ("en", "de").
    std::string language = "en";
};

// Labels as the key tables name them (UK), typing nothing besides.
SheetWords EnglishSheetWords();

// format with its one %s or %d replaced.
std::string Filled(const std::string& format, const std::string& value);
std::string Filled(const std::string& format, int value);

}  // namespace velkor::sheet
