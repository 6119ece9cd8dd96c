#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/Description.h"
#include "cli/FileLoad.h"
#include "cli/StrokeLines.h"
#include "file/ConfigFile.h"
#include "model/FirmwareVersion.h"
#include "model/InputFunctions.h"
#include "model/SlotRoles.h"

namespace velkor::cli {
namespace {

// What show adds to each slot's line; empty strings without --strokes.
using SlotMarkLines = std::array<std::string, kSlotCount>;

// check's answer, on standard output: the outcome line, with the file's name
// and the reason when it could not be read, and a second line for a file
// that loads but holds no configuration at all.
bool ReportOutcome(const std::string& file) {
    ConfigImage image;
    bool held = false;
    std::string reason;
    const LoadOutcome outcome = LoadConfiguration(file, image, &held, &reason);
    if (outcome == LoadOutcome::Loaded) {
        std::printf("%s\n", LoadOutcomeText(outcome) + 1);  // without the status line's leading space
        if (!held) std::printf("%s\n", kNoConfigurationText);
        return true;
    }
    std::printf("%s\n", LoadFailureText(outcome, file, reason, "").c_str());
    return false;
}

// For dump and show: a file that does not load prints nothing on standard
// output (an all-zero image would pass for a file's bytes) and says why on
// standard error; one that does starts the output with the outcome line, and
// a second line when it holds no configuration at all.
bool LoadForOutput(const std::string& file, ConfigImage& image, Annotations* notes = nullptr) {
    bool held = false;
    if (LoadCommandFile(file, image, &held, "", notes) != LoadOutcome::Loaded) return false;
    std::printf("%s\n", LoadOutcomeText(LoadOutcome::Loaded) + 1);
    if (!held) std::printf("%s\n", kNoConfigurationText);
    return true;
}

// One line for each array. The bytes promote to int in the call, so they print as decimal numbers
// and not as characters.
void PrintBytes(const char* name, const ImageBytes& bytes) {
    std::printf("%s:", name);
    for (std::uint8_t b : bytes) std::printf(" %u", b);
    std::printf("\n");
}

// An input's name after its number, " (COM1 knob)"; nothing without one.
std::string NameAfter(const std::string& name) { return name.empty() ? std::string() : " (" + name + ")"; }

// A slot's line: what it does, its stroke and, after the stroke, its note,
// then what the stroke check marks it with, if it was asked for.
void ShowSlot(const ConfigImage& image, const UsedSlot& used, const Annotations& notes, const TypingLayout& typing,
              const SlotMarkLines& marks) {
    const std::string& note = notes.SlotNote(used.slot);
    std::printf("  %s (slot %d): %s%s%s%s\n", used.event, used.slot, SlotText(image, used.slot, typing).c_str(),
                note.empty() ? "" : " -- ", note.c_str(), marks[static_cast<std::size_t>(used.slot - 1)].c_str());
}

void ShowModule(const ConfigImage& image, const Annotations& notes, int module, const TypingLayout& typing,
                const SlotMarkLines& marks) {
    const std::uint8_t function = image.Configuration[ModuleFunctionOffset(module)];
    const int index = Encoder(function);
    std::printf("Module %d%s: %s", module, NameAfter(notes.inputNames[ModuleInputIndex(module)]).c_str(),
                ModuleFunctionText(function).c_str());
    if (ModuleRow(index).ratioOffered) {
        const std::uint8_t ratio = image.Configuration[ModuleRatioOffset(module)];
        std::printf(", %s%s", ratio <= kRatioChoiceCount ? "ratio " : "", RatioText(ratio).c_str());
    }
    std::printf("\n");
    for (const UsedSlot& used : ModuleUsedSlots(image, module)) ShowSlot(image, used, notes, typing, marks);
}

void ShowSwitch(const ConfigImage& image, const Annotations& notes, int sw, const TypingLayout& typing,
                const SlotMarkLines& marks) {
    const std::uint8_t function = image.Configuration[SwitchFunctionOffset(sw)];
    std::printf("Switch %d%s: %s\n", sw, NameAfter(notes.inputNames[SwitchInputIndex(sw)]).c_str(),
                SwitchFunctionText(function).c_str());
    for (const UsedSlot& used : SwitchUsedSlots(image, sw)) ShowSlot(image, used, notes, typing, marks);
}

}  // namespace

int Check(const std::string& file) { return ReportOutcome(file) ? 0 : 1; }

int CheckStrokeFindings(const std::string& file, const StrokeOptions& options, bool json) {
    ConfigImage image;
    Annotations notes;
    // The answer is the findings: the outcome line only where the file does not load.
    if (LoadCommandFile(file, image, nullptr, "", &notes) != LoadOutcome::Loaded) return 1;
    const StrokeCheck check = CheckWithOptions(image, options);
    if (json) {
        std::fputs(FindingsJson(image, check, notes, options).c_str(), stdout);
    } else {
        for (const StrokeFinding& finding : FindingsLeft(check, notes)) std::printf("%s\n", FindingLine(image, finding).c_str());
        SayWhatWasNotChecked(check, notes, options);
    }
    return FindingsLeft(check, notes).empty() ? 0 : kFindingsLeft;
}

int Dump(const std::string& file) {
    ConfigImage image;
    if (!LoadForOutput(file, image)) return 1;
    PrintBytes("Configuration", image.Configuration);
    PrintBytes("Modifier", image.Modifier);
    PrintBytes("UsageID", image.UsageID);
    return 0;
}

int Show(const std::string& file, const TypingLayout& typing, const StrokeOptions* strokes) {
    ConfigImage image;
    Annotations notes;
    if (!LoadForOutput(file, image, &notes)) return 1;
    SlotMarkLines marks;
    if (strokes) {
        const StrokeCheck check = CheckWithOptions(image, *strokes);
        marks = SlotMarks(image, check, notes);
        SayWhatWasNotChecked(check, notes, *strokes);
    }
    const auto& block = image.Configuration;
    if (!notes.title.empty()) std::printf("Title: %s\n", notes.title.c_str());
    for (int m = 1; m <= kModuleCount; ++m) ShowModule(image, notes, m, typing, marks);
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) ShowSwitch(image, notes, k, typing, marks);
    std::printf("Length: %u ms\n", block[ConfigByte::Length]);
    std::printf("Space: %u ms\n", block[ConfigByte::Space]);
    std::printf("Key set: %s\n", KeySetText(block[ConfigByte::KeySet]).c_str());
    std::printf("Overrun: %s\n", OverrunText(block[ConfigByte::Overrun]).c_str());
    std::printf("Firmware version: %s\n",
                FirmwareVersionText(block[ConfigByte::FirmwareHigh], block[ConfigByte::FirmwareLow]).c_str());
    return 0;
}

}  // namespace velkor::cli
