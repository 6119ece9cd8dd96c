#include "frame/TypedHere.h"

#include <wx/intl.h>

#include "frame/LayoutInUse.h"
#include "model/Translatable.h"

namespace velkor {

wxString TypedHere(std::uint8_t usage, std::uint8_t modifierBits) {
    if (usage == 0) return {};
    const auto layout = LayoutInUse();
    if (!layout) return {};
    const auto typed = TypedOtherThanLabel(*layout, usage, modifierBits);
    return typed ? wxString::FromUTF8(*typed) : wxString();
}

wxString TypesOnThisComputer(std::uint8_t usage, std::uint8_t modifierBits) {
    const wxString typed = TypedHere(usage, modifierBits);
    if (typed.empty()) return {};
    const auto layout = LayoutInUse();
    const wxString name = layout ? wxString::FromUTF8(layout->Name()) : wxString();
    if (name.empty()) return wxString::Format(wxGetTranslation(wxString::FromUTF8(N_("Types \u201C%s\u201D on this computer"))), typed);
    return wxString::Format(wxGetTranslation(wxString::FromUTF8(N_("Types \u201C%s\u201D on this computer (%s)"))), typed, name);
}

wxString LabelWithTypedHere(const wxString& label, std::uint8_t usage, std::uint8_t modifierBits) {
    const wxString typed = TypedHere(usage, modifierBits);
    if (typed.empty()) return label;
    return label + wxString::Format(wxGetTranslation(" (types %s here)"), typed);
}

}  // namespace velkor
