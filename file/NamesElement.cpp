#include "file/NamesElement.h"

#include <wx/xml/xml.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdio>
#include <string_view>

#include "model/SlotPlaces.h"

namespace velkor {
namespace {

// A dismissed finding's key is ours, and never long.
constexpr std::size_t kLongestFindingKey = 200;

wxString Text(const std::string& utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }

wxXmlNode* Element(wxXmlNode* parent, const char* name) {
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(element);
    return element;
}

bool ReadNumber(const wxXmlNode& element, const char* attribute, int first, int last, int& number) {
    wxString text;
    if (!element.GetAttribute(attribute, &text)) return false;
    const std::string digits = text.utf8_string();
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() && number >= first &&
           number <= last;
}

// The attribute's text when it could have been typed; false otherwise.
bool ReadText(const wxXmlNode& element, const char* attribute, std::string& text) {
    wxString value;
    if (!element.GetAttribute(attribute, &value)) return false;
    std::string utf8 = value.utf8_string();
    if (CheckAnnotation(utf8) != AnnotationProblem::None) return false;
    text = std::move(utf8);
    return true;
}

void ReadInput(const wxXmlNode& element, Annotations& notes) {
    int number = 0;
    std::string name;
    if (!ReadText(element, "name", name)) return;
    if (ReadNumber(element, "module", 1, kModuleCount, number)) notes.inputNames[ModuleInputIndex(number)] = name;
    else if (ReadNumber(element, "switch", kFirstSwitch, kLastSwitch, number))
        notes.inputNames[SwitchInputIndex(number)] = name;
}

void ReadDismissed(const wxXmlNode& element, Annotations& notes) {
    wxString key;
    if (!element.GetAttribute("finding", &key) || key.empty() || key.length() > kLongestFindingKey) return;
    for (const wxUniChar c : key)
        if (c < 0x21 || c > 0x7E) return;
    notes.dismissed.insert(key.utf8_string());
}

}  // namespace

wxXmlNode* NewNamesElement(const Annotations& notes) {
    auto* names = new wxXmlNode(wxXML_ELEMENT_NODE, kNamesNodeName);
    if (!notes.title.empty()) names->AddAttribute("title", Text(notes.title));
    for (std::size_t i = 0; i < notes.inputNames.size(); ++i) {
        if (notes.inputNames[i].empty()) continue;
        const InputRef input = InputAt(i);
        auto* element = Element(names, "Input");
        element->AddAttribute(input.module ? "module" : "switch", wxString::Format("%d", input.number));
        element->AddAttribute("name", Text(notes.inputNames[i]));
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (notes.SlotNote(slot).empty()) continue;
        auto* element = Element(names, "Slot");
        element->AddAttribute("number", wxString::Format("%d", slot));
        element->AddAttribute("note", Text(notes.SlotNote(slot)));
    }
    for (const std::string& key : notes.dismissed) Element(names, "Dismissed")->AddAttribute("finding", Text(key));
    return names;
}

Annotations ReadNamesElement(const wxXmlNode& node) {
    Annotations notes;
    const wxXmlNode* names = node.GetChildren();
    while (names && !(names->GetType() == wxXML_ELEMENT_NODE && names->GetName() == kNamesNodeName))
        names = names->GetNext();
    if (!names) return notes;
    ReadText(*names, "title", notes.title);
    for (const wxXmlNode* child = names->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE) continue;
        const wxString& name = child->GetName();
        int slot = 0;
        std::string note;
        if (name == "Input") ReadInput(*child, notes);
        else if (name == "Slot" && ReadNumber(*child, "number", 1, kSlotCount, slot) && ReadText(*child, "note", note))
            notes.slotNotes[static_cast<std::size_t>(slot - 1)] = note;
        else if (name == "Dismissed") ReadDismissed(*child, notes);
    }
    return notes;
}

std::string WithCharacterReferences(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    static constexpr struct {
        std::string_view entity, reference;
    } kPredefined[] = {{"&amp;", "&#38;"}, {"&lt;", "&#60;"}, {"&gt;", "&#62;"}, {"&quot;", "&#34;"}, {"&apos;", "&#39;"}};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead == '&') {
            const auto predefined = std::find_if(std::begin(kPredefined), std::end(kPredefined), [&](const auto& p) {
                return std::string_view(text).substr(at, p.entity.size()) == p.entity;
            });
            if (predefined != std::end(kPredefined)) {
                out += predefined->reference;
                at += predefined->entity.size();
                continue;
            }
        }
        if (lead < 0x80) {
            out += text[at++];
            continue;
        }
        // The writer only ever has well-formed UTF-8 here: the texts were
        // checked when they were typed or read.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t c = lead & (0x7F >> length);
        for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
            c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        char reference[16];
        std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(c));
        out += reference;
        at += length;
    }
    return out;
}

}  // namespace velkor
