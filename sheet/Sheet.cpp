#include "sheet/Sheet.h"

#include "model/InputFunctions.h"
#include "model/SlotRoles.h"

namespace velkor::sheet {
namespace {

std::vector<int> SlotsOf(bool module, int number) {
    if (module) {
        const auto slots = ModuleSlots(number);
        return {slots.begin(), slots.end()};
    }
    return {SwitchOnSlot(number), SwitchOffSlot(number)};
}

// The function's name as its choice shows it; a byte no choice shows is
// named by its number.
std::string FunctionName(const ConfigImage& image, bool module, int number, const SheetWords& words) {
    const std::uint8_t byte = image.Configuration[module ? ModuleFunctionOffset(number) : SwitchFunctionOffset(number)];
    const int index = module ? Encoder(byte) : Switch(byte);
    if (index < 0) return "(" + std::to_string(byte) + ")";
    return words.translate(module ? kEncoderFunctionNames[static_cast<std::size_t>(index)]
                                  : kSwitchFunctionNames[static_cast<std::size_t>(index)]);
}

std::string RatioName(const ConfigImage& image, int module) {
    const int index = RatioChoiceIndex(image.Configuration[ModuleRatioOffset(module)]);
    if (index < 0) return "(" + std::to_string(image.Configuration[ModuleRatioOffset(module)]) + ")";
    return kRatioNames[static_cast<std::size_t>(index)];
}

SheetInput InputOf(const AnnotatedImage& configuration, std::size_t index, const SheetWords& words) {
    const ConfigImage& image = configuration.image;
    const InputRef ref = InputAt(index);
    SheetInput input;
    input.module = ref.module;
    input.number = ref.number;
    input.heading = Filled(words.translate(ref.module ? kModuleHeading : kSwitchHeading), ref.number);
    input.name = configuration.notes.inputNames[index];
    input.function = FunctionName(image, ref.module, ref.number, words);
    if (ref.module && ModuleRow(Encoder(image.Configuration[ModuleFunctionOffset(ref.number)])).ratioOffered)
        input.ratio = RatioName(image, ref.number);
    for (const int slot : SlotsOf(ref.module, ref.number)) {
        const char* role = SlotRole(image, slot);
        if (!role) continue;
        const auto at = static_cast<std::size_t>(slot - 1);
        SheetSlot entry;
        entry.slot = slot;
        entry.role = role;
        entry.event = words.translate(role);
        entry.usage = image.UsageID[at];
        entry.modifiers = image.Modifier[at];
        entry.stroke = words.strokeLabel(image, slot);
        if (!entry.stroke.empty()) entry.typed = words.typedHere(entry.usage, entry.modifiers);
        entry.note = configuration.notes.SlotNote(slot);
        input.slots.push_back(std::move(entry));
    }
    return input;
}

}  // namespace

Sheet MakeSheet(const AnnotatedImage& configuration, const SheetSource& source, const SheetWords& words) {
    const ImageBytes& block = configuration.image.Configuration;
    Sheet sheet;
    sheet.language = words.language;
    sheet.title = configuration.notes.title.empty() ? words.translate(kUntitled) : configuration.notes.title;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kInputCount); ++i) {
        SheetInput input = InputOf(configuration, i, words);
        if (input.slots.empty())
            ++sheet.inputsNotInUse;
        else
            sheet.inputs.push_back(std::move(input));
    }
    if (!source.serial.empty()) sheet.facts.push_back(Filled(words.translate(kBoardFact), source.serial));
    if (!source.file.empty()) sheet.facts.push_back(Filled(words.translate(kFileFact), source.file));
    if (!source.date.empty()) sheet.facts.push_back(Filled(words.translate(kDateFact), source.date));
    if (!words.layoutName.empty()) sheet.facts.push_back(Filled(words.translate(kLayoutFact), words.layoutName));
    sheet.facts.push_back(Filled(Filled(words.translate(kTimingFact), block[ConfigByte::Length]), block[ConfigByte::Space]));
    sheet.facts.push_back(words.translate(block[ConfigByte::Overrun] ? kOverrunOn : kOverrunOff));
    if (sheet.inputsNotInUse > 0) sheet.facts.push_back(Filled(words.translate(kNotInUseFact), sheet.inputsNotInUse));
    if (block[ConfigByte::KeySet] != 0) sheet.keySetWarning = words.translate(kMacroKeySet);
    sheet.eventHeading = words.translate(kEventHeading);
    sheet.slotHeading = words.translate(kSlotHeading);
    sheet.strokeHeading = words.translate(kStrokeHeading);
    sheet.noteHeading = words.translate(kNoteHeading);
    sheet.noStroke = words.translate(kNoStroke);
    sheet.typesHereFormat = words.translate(kTypesHere);
    return sheet;
}

std::string StrokeText(const Sheet& sheet, const SheetSlot& slot) {
    if (slot.stroke.empty()) return sheet.noStroke;
    if (slot.typed.empty()) return slot.stroke;
    return slot.stroke + " (" + Filled(sheet.typesHereFormat, slot.typed) + ")";
}

}  // namespace velkor::sheet
