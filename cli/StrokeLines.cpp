#include "cli/StrokeLines.h"

#include "model/SlotRoles.h"

#include <cstdio>

#include "cli/EscapedField.h"
#include "cli/JsonWriter.h"
#include "model/SlotPlaces.h"

namespace velkor::cli {
namespace {

// "Module 4, DOWN", "Switch 21, Off": the slot by what it does for its input now.
std::string PlaceText(const ConfigImage& image, int slot) {
    const SlotPlace place = PlaceOfSlot(slot);
    const char* role = SlotRole(image, slot);
    return (place.onModule ? "Module " : "Switch ") + std::to_string(place.input) + ", " + (role ? role : SlotColumnName(slot));
}

// The command line speaks English: the catalogue's texts as they are.
FindingWords EnglishWords(const ConfigImage& image) {
    return {[](const char* text) { return std::string(text); }, [](std::string_view name) { return std::string(name); },
            [&image](int slot) {
                std::string place = PlaceText(image, slot);
                place.erase(place.find(','), 1);  // "Module 4 DOWN", as a sentence names it
                return place;
            }};
}

std::string StrokeOfFinding(const StrokeFinding& finding, const FindingWords& words) {
    return finding.usage == 0 && finding.modifiers == 0 ? "(none)" : StrokeText(finding.modifiers, finding.usage, words);
}

std::string SystemsJson(SystemSet systems) {
    std::string json = "[";
    if (systems & StrokeSystem::Linux) json += "\"linux\"";
    if (systems & StrokeSystem::Windows) json += std::string(json.size() > 1 ? ", " : "") + "\"windows\"";
    return json + "]";
}

const char* KindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::SameStroke: return "same-stroke";
        case FindingKind::TakenByDesktop: return "taken-by-desktop";
        case FindingKind::CtrlAltAsAltGr: return "ctrl-alt-as-altgr";
        case FindingKind::NumLock: return "numlock";
        case FindingKind::SendsNothing: return "sends-nothing";
    }
    return "";
}

}  // namespace

bool ParseSystems(const std::string& text, SystemSet& systems) {
    if (text == "linux") systems = StrokeSystem::Linux;
    else if (text == "windows") systems = StrokeSystem::Windows;
    else if (text == "all") systems = StrokeSystem::Every;
    else return false;
    return true;
}

StrokeCheck CheckWithOptions(const ConfigImage& image, const StrokeOptions& options) {
    // A reason names the layout as the system does ("German"), else as it was asked for.
    const KeyboardLayout* layout = options.layout.layout;
    const std::string name = layout && !layout->Name().empty() ? layout->Name() : options.layout.name;
    return CheckStrokes(image, options.systems, {layout, name});
}

std::string FindingLine(const ConfigImage& image, const StrokeFinding& finding) {
    const FindingWords words = EnglishWords(image);
    std::vector<std::string> slots, places;
    for (const int slot : finding.slots) {
        slots.push_back(std::to_string(slot));
        places.push_back(PlaceText(image, slot));
    }
    std::string line = (finding.slots.size() > 1 ? "slots " : "slot ") + ListText(slots, words) + " (";
    for (std::size_t i = 0; i < places.size(); ++i) line += (i ? "; " : "") + places[i];
    return line + "): " + StrokeOfFinding(finding, words) + " \u2014 " + FindingReason(finding, words);
}

std::string FindingsJson(const ConfigImage& image, const StrokeCheck& check, const Annotations& notes, const StrokeOptions& options) {
    const FindingWords words = EnglishWords(image);
    std::string json = "{\n  \"systems\": " + SystemsJson(options.systems) + ",\n  \"layout\": " +
                       (options.layout.layout ? JsonString(options.layout.name) : "null") + ",\n  \"key_set\": " +
                       (check.ownKeySet ? "true" : "false") + ",\n  \"findings\": [";
    for (std::size_t f = 0; f < check.findings.size(); ++f) {
        const StrokeFinding& finding = check.findings[f];
        std::string slots, places;
        for (std::size_t i = 0; i < finding.slots.size(); ++i) {
            slots += (i ? ", " : "") + std::to_string(finding.slots[i]);
            places += (i ? ", " : "") + JsonString(PlaceText(image, finding.slots[i]));
        }
        json += std::string(f ? "," : "") + "\n    {\"kind\": \"" + KindName(finding.Kind()) + "\", \"rule\": " + JsonString(finding.rule->id) +
                ", \"slots\": [" + slots + "], \"places\": [" + places + "], \"stroke\": " + JsonString(StrokeOfFinding(finding, words)) +
                ", \"modifiers\": " + std::to_string(finding.modifiers) + ", \"usage\": " + std::to_string(finding.usage) +
                ", \"reason\": " + JsonString(FindingReason(finding, words)) + ", \"where\": " + JsonString(FindingWhere(finding, words)) +
                ", \"systems\": " + SystemsJson(finding.systems) + ", \"key\": " + JsonString(finding.key) +
                ", \"dismissed\": " + (notes.dismissed.count(finding.key) ? "true" : "false") + "}";
    }
    return json + (check.findings.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::array<std::string, kSlotCount> SlotMarks(const ConfigImage& image, const StrokeCheck& check, const Annotations& notes) {
    const FindingWords words = EnglishWords(image);
    std::array<std::string, kSlotCount> marks;
    for (const StrokeFinding& finding : FindingsLeft(check, notes))
        for (const int slot : finding.slots) {
            std::string& mark = marks[static_cast<std::size_t>(slot - 1)];
            mark += (mark.empty() ? "  ! " : "; ") + FindingReason(finding, words);
        }
    return marks;
}

void SayWhatWasNotChecked(const StrokeCheck& check, const Annotations& notes, const StrokeOptions& options) {
    if (check.ownKeySet)
        std::fprintf(stderr, "The board sends its own key set (HIDMacros): only strokes assigned twice are checked\n");
    else if ((options.systems & StrokeSystem::Windows) && !options.layout.layout)
        std::fprintf(stderr, "Ctrl+Alt strokes are not checked as AltGr without --layout\n");
    const std::size_t dismissed = check.findings.size() - FindingsLeft(check, notes).size();
    if (dismissed == 1) std::fprintf(stderr, "1 dismissed finding is not shown\n");
    if (dismissed > 1) std::fprintf(stderr, "%zu dismissed findings are not shown\n", dismissed);
}

}  // namespace velkor::cli
