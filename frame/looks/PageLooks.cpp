#include "frame/looks/PageLooks.h"

#include <initializer_list>
#include <string>

#include "frame/layout/AccessibleNames.h"
#include "frame/layout/WindowLayout.h"
#include "model/FirmwareVersion.h"
#include "model/InputFunctions.h"
#include "model/KeyLabel.h"
#include "model/KeyTables.h"
#include "model/SlotPlaces.h"
#include "model/TimingValue.h"

namespace velkor {
namespace {

// A catalogue's format with its one %s filled in.
std::string Filled(std::string format, const std::string& text) {
    const auto at = format.find("%s");
    if (at != std::string::npos) format.replace(at, 2, text);
    return format;
}

// A catalogue's format with each %s filled in turn.
std::string Filled(std::string format, std::initializer_list<std::string> texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const auto at = format.find("%s", from);
        if (at == std::string::npos) break;
        format.replace(at, 2, text);
        from = at + text.size();
    }
    return format;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

const layout::Control& KeySetControl() {
    for (const layout::Control& c : layout::Controls())
        if (c.role == layout::Role::KeySet) return c;
    return layout::Controls().front();
}

KeySetLook KeySetLookOf(KeySetShows shows, const Words& words) {
    KeySetLook look;
    switch (shows) {
        case KeySetShows::AsBuilt:
            look.label = words.translate(KeySetControl().text.c_str());
            look.name = look.label;
            return look;
        case KeySetShows::OwnKeys: look.label = words.translate(N_("Use HidMacros -->")); break;
        case KeySetShows::HidMacrosChosen: look.label = words.translate(N_("Use My Own Keys -->")); break;
        case KeySetShows::HidMacrosRead: look.label = words.translate(N_("Use My Own Keys ->")); break;
    }
    const bool hidMacros = shows != KeySetShows::OwnKeys;
    look.colour = hidMacros ? KeySetColour::HidMacros : KeySetColour::OwnKeys;
    // The label says what a click does; the name says also which set is in use.
    const std::string action = Trimmed(look.label.substr(0, look.label.find('-')));
    look.name = Filled(words.translate(hidMacros ? layout::kHidMacrosInUseName : layout::kOwnKeysInUseName), action);
    return look;
}

}  // namespace

std::string GetKeyInfo(const ConfigImage& image, int index, const Words& words) {
    const auto i = static_cast<std::size_t>(index);
    return ComposeLabel(image.Modifier[i], words.keyName(NameForUsage(image.UsageID[i])));
}

std::string InputTitle(const InputRef& input, const Annotations& notes, const Words& words) {
    const std::string number = std::to_string(input.number);
    const std::string& name = notes.inputNames[input.module ? ModuleInputIndex(input.number) : SwitchInputIndex(input.number)];
    if (name.empty()) return Filled(words.translate(input.module ? N_("Module %s") : N_("Switch %s")), number);
    return Filled(words.translate(input.module ? N_("Module %s (%s)") : N_("Switch %s (%s)")), {number, name});
}

namespace {

InputRef InputOfSlot(int slot) {
    const SlotPlace place = PlaceOfSlot(slot);
    return {place.onModule, place.input};
}

// The stroke as a slot shows it, or "(empty)".
std::string StrokeText(const ConfigImage& image, int slot, const Words& words) {
    const std::string label = Trimmed(GetKeyInfo(image, slot - 1, words));
    return label.empty() ? words.translate(N_("(empty)")) : label;
}

// "UP/On: ctl+Z — heading bug +1": what the slot does and sends, and its note.
std::string SlotLine(const ConfigImage& image, const Annotations& notes, int slot, const Words& words) {
    // TRANSLATORS: what a slot does for its input, then the stroke it sends.
    std::string line = Filled(words.translate(N_("%s: %s")), {words.translate(SlotColumnName(slot)), StrokeText(image, slot, words)});
    // TRANSLATORS: a slot's stroke, then the note the user keeps for it.
    if (!notes.SlotNote(slot).empty()) line = Filled(words.translate(N_("%s \u2014 %s")), {line, notes.SlotNote(slot)});
    return line;
}

}  // namespace

std::string SlotSummary(const ConfigImage& image, const Annotations& notes, int slot, const Words& words) {
    // TRANSLATORS: an input ("Module 3 (Heading knob)"), then what one of its slots does and sends.
    return Filled(words.translate(N_("%s, %s")), {InputTitle(InputOfSlot(slot), notes, words), SlotLine(image, notes, slot, words)});
}

NamesLook NamesLookOf(const ConfigImage& image, const Annotations& notes, const WindowState& state, const Words& words) {
    NamesLook look;
    look.title = notes.title;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kInputCount); ++i) {
        const InputRef input = InputAt(i);
        std::vector<int> slots;
        if (input.module) {
            for (const int slot : ModuleSlots(input.number)) slots.push_back(slot);
        } else {
            slots = {SwitchOnSlot(input.number), SwitchOffSlot(input.number)};
        }
        std::vector<int> used;
        for (const int slot : slots)
            if (SlotInUse(image, slot)) used.push_back(slot);
        if (used.empty()) continue;  // an input that sends nothing has nothing to name
        const auto kind = input.module ? AnnotationTarget::Kind::Module : AnnotationTarget::Kind::Switch;
        look.rows.push_back({{kind, input.number}, InputTitle(input, notes, words)});
        for (const int slot : used) look.rows.push_back({{AnnotationTarget::Kind::Slot, slot}, "    " + SlotLine(image, notes, slot, words)});
    }
    if (look.rows.empty()) return look;
    // The editor edits the row picked; while none of the rows is (the title
    // at the start, an input no longer in use), the first.
    const AnnotationTarget& target = state.NamesTarget();
    look.selected = 0;
    for (std::size_t r = 0; r < look.rows.size(); ++r)
        if (look.rows[r].target.kind == target.kind && look.rows[r].target.number == target.number)
            look.selected = static_cast<int>(r);
    const AnnotationTarget& edited = look.rows[static_cast<std::size_t>(look.selected)].target;
    if (edited.kind == AnnotationTarget::Kind::Slot) {
        const std::string place = Filled(words.translate(N_("%s, %s")), {InputTitle(InputOfSlot(edited.number), notes, words),
                                                                          words.translate(SlotColumnName(edited.number))});
        look.editorLabel = Filled(words.translate(N_("Note for %s:")), place);
    } else {
        look.editorLabel = Filled(words.translate(N_("Name for %s:")),
                                  Filled(words.translate(edited.kind == AnnotationTarget::Kind::Module ? N_("Module %s") : N_("Switch %s")),
                                         std::to_string(edited.number)));
    }
    look.editorText = AnnotationAt(notes, edited);
    return look;
}

FindingWords FindingWordsOf(const Words& words) {
    return {words.translate, words.keyName, [](int slot) { return layout::SlotName(slot); }};
}

SlotFindings SlotFindingsOf(const StrokeCheck& check, const Annotations& notes, const Words& words) {
    const FindingWords findingWords = FindingWordsOf(words);
    SlotFindings findings;
    for (const StrokeFinding& finding : FindingsLeft(check, notes))
        for (const int slot : finding.slots) {
            std::string& text = findings[static_cast<std::size_t>(slot - 1)];
            text += (text.empty() ? "" : "\n") + FindingReason(finding, findingWords);
        }
    return findings;
}

SlotLook SlotLookOf(const ConfigImage& image, const Annotations& notes, const WindowState& state, int armedSlot, int slot,
                    const Words& words, const std::string& finding) {
    SlotLook look;
    look.armed = armedSlot == slot;
    look.usable = state.Enabled(slot);
    const SlotShows shows = state.Shows(slot);
    // The armed slot keeps its cue; what it holds shows once it is disarmed.
    if (look.armed)
        look.label = words.translate(kArmedCue);
    else if (shows == SlotShows::KeyStroke)
        look.label = GetKeyInfo(image, slot - 1, words);
    else if (shows == SlotShows::Nothing)
        look.label = " ";
    look.tooltip = words.translate(layout::kSlotTooltip);
    // What the user said of the slot and its input comes first: it is what
    // the stroke is for.
    if (!notes.SlotNote(slot).empty() || !notes.NameOfSlotInput(slot).empty())
        look.tooltip = SlotSummary(image, notes, slot, words) + "\n" + look.tooltip;
    // Only a slot that shows its stroke says what it types: not while it is
    // armed, nor while its input does not use it.
    if (!look.armed && shows == SlotShows::KeyStroke) {
        const auto i = static_cast<std::size_t>(slot - 1);
        const std::string typed = words.typesHere(image.UsageID[i], image.Modifier[i]);
        if (!typed.empty()) look.tooltip += "\n" + typed;
    }
    // What may keep the stroke from the program, while the slot shows it.
    if (!look.armed && shows == SlotShows::KeyStroke && !finding.empty()) {
        look.finding = Filled(words.translate(kFindingCue), finding);
        look.tooltip += "\n" + look.finding;
    }
    // A screen reader reads the name as the slot is reached, its
    // description only when asked: what the slot is for belongs in the name.
    const bool noted = !notes.SlotNote(slot).empty() || !notes.NameOfSlotInput(slot).empty();
    look.name = noted && !look.armed && shows == SlotShows::KeyStroke ? SlotSummary(image, notes, slot, words)
                                                                      : layout::SlotNameWithLabel(slot, look.label);
    // Marked by its text, not by a colour alone, so that it stands out in
    // every theme; its name stays what it holds.
    if (state.FoundSlot() == slot && !look.armed) look.label = "\u00BB " + Trimmed(look.label) + " \u00AB";
    return look;
}

FieldLook FieldLookOf(const ConfigImage& image, const WindowState& state, TimingField field, const Words& words) {
    const TimingFieldFacts& facts = kTimingFields[static_cast<std::size_t>(field)];
    const std::string stored = std::to_string(image.Configuration[facts.byte]);
    FieldLook look;
    look.text = state.TypedText(field).value_or(stored);
    // A value from a board or a file is shown and carried as it is, in or
    // out of range; only what the user types must fit.
    look.valid = ParseTimingValue(look.text).has_value() || look.text == stored;
    if (!look.valid) look.problem = words.translate(facts.problem);
    return look;
}

PageLooks LooksOf(const ConfigImage& image, const Annotations& notes, const WindowState& state, int armedSlot,
                  const Words& words, const SlotFindings& findings) {
    PageLooks looks;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        looks.slots[i] = SlotLookOf(image, notes, state, armedSlot, slot, words, findings[i]);
    }
    looks.names = NamesLookOf(image, notes, state, words);
    const ImageBytes& block = image.Configuration;
    for (int m = 1; m <= kModuleCount; ++m) {
        ModuleRowLook& row = looks.modules[static_cast<std::size_t>(m - 1)];
        if (!state.RowShown(m)) continue;  // as built: nothing picked yet
        row.function = Encoder(block[ModuleFunctionOffset(m)]);
        // The ratio byte keeps its value while the choice is not offered.
        const bool offered = ModuleRow(row.function).ratioOffered;
        row.ratio = offered ? RatioChoiceIndex(block[ModuleRatioOffset(m)]) : kNoSelection;
        row.ratioEnabled = offered;
    }
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k)
        if (state.RowShown(k)) looks.switches[static_cast<std::size_t>(k - kFirstSwitch)].function = Switch(block[SwitchFunctionOffset(k)]);
    for (std::size_t f = 0; f < kTimingFieldCount; ++f) looks.timing[f] = FieldLookOf(image, state, static_cast<TimingField>(f), words);
    looks.keySet = KeySetLookOf(state.KeySet(), words);
    const bool on = block[ConfigByte::Overrun] != 0;
    looks.overrun = {words.translate(on ? N_("ON") : N_("OFF")), on};
    looks.firmwareVersion = state.NoBoardShown() ? kNoFirmwareVersionText
                                                 : FirmwareVersionText(block[ConfigByte::FirmwareHigh], block[ConfigByte::FirmwareLow]);
    return looks;
}

}  // namespace velkor
