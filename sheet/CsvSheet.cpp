#include "sheet/CsvSheet.h"

#include <array>
#include <utility>

namespace velkor::sheet {
namespace {

constexpr const char* kHeader = "input,input_name,event,slot,label,usage_id,modifiers,note";

std::string ModifierNames(std::uint8_t bits) {
    constexpr std::array<std::pair<std::uint8_t, const char*>, 3> kNames{
        {{ModifierBit::Ctrl, "ctrl"}, {ModifierBit::Shift, "shift"}, {ModifierBit::Alt, "alt"}}};
    std::string names;
    for (const auto& [bit, name] : kNames) {
        if (!(bits & bit)) continue;
        if (!names.empty()) names += '+';
        names += name;
    }
    return names;
}

}  // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvSheet(const AnnotatedImage& configuration) {
    // The English sheet: its words are the data's own names.
    const Sheet sheet = MakeSheet(configuration, {}, EnglishSheetWords());
    std::string csv = std::string(kHeader) + "\r\n";
    for (const SheetInput& input : sheet.inputs) {
        for (const SheetSlot& slot : input.slots) {
            const std::array<std::string, 8> fields{input.heading, input.name, slot.role, std::to_string(slot.slot), slot.stroke,
                                                    std::to_string(slot.usage), ModifierNames(slot.modifiers), slot.note};
            for (std::size_t i = 0; i < fields.size(); ++i) csv += (i ? "," : "") + CsvField(fields[i]);
            csv += "\r\n";
        }
    }
    return csv;
}

}  // namespace velkor::sheet
