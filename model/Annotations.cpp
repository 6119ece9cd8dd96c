#include "model/Annotations.h"

#include <algorithm>
#include <charconv>

#include "model/SlotPlaces.h"

namespace velkor {

const std::string& Annotations::NameOfSlotInput(int slot) const {
    const SlotPlace place = PlaceOfSlot(slot);
    return inputNames[place.onModule ? ModuleInputIndex(place.input) : SwitchInputIndex(place.input)];
}

bool Annotations::Empty() const {
    const auto blank = [](const std::string& text) { return text.empty(); };
    return title.empty() && std::all_of(inputNames.begin(), inputNames.end(), blank) &&
           std::all_of(slotNotes.begin(), slotNotes.end(), blank) && dismissed.empty();
}

namespace {

// The length of the UTF-8 sequence that starts with lead, or 0 when lead
// starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes one well-formed UTF-8 character at text[at], or returns false
// (overlong forms, surrogates and values past U+10FFFF are not UTF-8).
bool DecodeAt(std::string_view text, std::size_t at, char32_t& c, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = SequenceLength(lead);
    if (length == 0 || at + length > text.size()) return false;
    if (length == 1) {
        c = lead;
        return true;
    }
    c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return false;
        c = (c << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= smallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    return count;
}

AnnotationProblem CheckAnnotation(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = 0;
        if (!DecodeAt(text, at, c, length)) return AnnotationProblem::NotUtf8;
        if (c < 0x20 || c == 0x7F) return AnnotationProblem::ControlCharacter;
        ++characters;
        at += length;
    }
    return characters > kLongestAnnotation ? AnnotationProblem::TooLong : AnnotationProblem::None;
}

bool ParseAnnotationTarget(std::string_view text, AnnotationTarget& target) {
    if (text == "title") {
        target = {AnnotationTarget::Kind::Title, 0};
        return true;
    }
    struct Family {
        std::string_view prefix;
        AnnotationTarget::Kind kind;
        int first, last;
    };
    static constexpr Family kFamilies[] = {
        {"slot:", AnnotationTarget::Kind::Slot, 1, kSlotCount},
        {"module:", AnnotationTarget::Kind::Module, 1, kModuleCount},
        {"switch:", AnnotationTarget::Kind::Switch, kFirstSwitch, kLastSwitch},
    };
    for (const Family& family : kFamilies) {
        if (text.substr(0, family.prefix.size()) != family.prefix) continue;
        const std::string_view digits = text.substr(family.prefix.size());
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || digits[0] == '+' || error != std::errc() || end != digits.data() + digits.size()) return false;
        if (number < family.first || number > family.last) return false;
        target = {family.kind, number};
        return true;
    }
    return false;
}

const std::string& AnnotationAt(const Annotations& notes, const AnnotationTarget& target) {
    switch (target.kind) {
        case AnnotationTarget::Kind::Slot: return notes.SlotNote(target.number);
        case AnnotationTarget::Kind::Module: return notes.inputNames[ModuleInputIndex(target.number)];
        case AnnotationTarget::Kind::Switch: return notes.inputNames[SwitchInputIndex(target.number)];
        case AnnotationTarget::Kind::Title: break;
    }
    return notes.title;
}

std::string& AnnotationAt(Annotations& notes, const AnnotationTarget& target) {
    return const_cast<std::string&>(AnnotationAt(static_cast<const Annotations&>(notes), target));
}

}  // namespace velkor
