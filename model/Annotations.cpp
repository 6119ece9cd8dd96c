#include "model/Annotations.h"

#include <algorithm>
#include <charconv>

#include "model/SlotPlaces.h"
#include "model/Utf8.h"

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
        if (!DecodeUtf8(text, at, c, length)) return AnnotationProblem::NotUtf8;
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
