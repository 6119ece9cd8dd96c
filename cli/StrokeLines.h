// What check --strokes and show --strokes say of the strokes that may not
// reach the program: the findings of model/StrokeCheck in the command
// line's English, one line each, or as JSON.
#pragma once

#include <array>
#include <string>

#include "cli/Description.h"
#include "model/Annotations.h"
#include "model/StrokeCheck.h"

namespace velkor::cli {

// What the check heeds: the systems, and the layout to take Ctrl+Alt as
// AltGr in (none: not checked).
struct StrokeOptions {
    SystemSet systems = StrokeSystem::Every;
    TypingLayout layout;
};

// "linux" -> Linux, "windows", "all"; false for anything else.
bool ParseSystems(const std::string& text, SystemSet& systems);

StrokeCheck CheckWithOptions(const ConfigImage& image, const StrokeOptions& options);

// "slot 12 (Module 4, DOWN): alt+ctl+F2 — Linux desktops switch to console 2
// before any program sees it".  Without a line end.
std::string FindingLine(const ConfigImage& image, const StrokeFinding& finding);

// The whole check as one JSON document, each finding with whether the user
// dismissed it.  With a line end.
std::string FindingsJson(const ConfigImage& image, const StrokeCheck& check, const Annotations& notes, const StrokeOptions& options);

// What show --strokes adds to each slot's line: "  ! " and the reasons of
// the findings left about it; empty for a slot without one.
std::array<std::string, kSlotCount> SlotMarks(const ConfigImage& image, const StrokeCheck& check, const Annotations& notes);

// The notes said on standard error beside the findings: the board's own key
// set, a Windows check without a layout, dismissed findings left out.
void SayWhatWasNotChecked(const StrokeCheck& check, const Annotations& notes, const StrokeOptions& options);

}  // namespace velkor::cli
