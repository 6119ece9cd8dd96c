#include "frame/TypedHere.h"

#include <wx/intl.h>

#include "frame/LayoutInUse.h"
#include "frame/UserLanguage.h"
#include "model/Translatable.h"

namespace velkor {

wxString TypedHere(std::uint8_t usage, std::uint8_t modifierBits) {
    if (usage == 0) return {};
    const auto layout = LayoutInUse();
    if (!layout) return {};
    // TRANSLATORS: before the accent a dead key puts on the next letter, as in "dead ´".
    const auto typed = TypedOtherThanLabel(*layout, usage, modifierBits, wxGetTranslation(N_("dead")).utf8_string());
    return typed ? wxString::FromUTF8(*typed) : wxString();
}

wxString TypesOnThisComputer(std::uint8_t usage, std::uint8_t modifierBits) {
    const wxString typed = TypedHere(usage, modifierBits);
    if (typed.empty()) return {};
    const auto layout = LayoutInUse();
    const wxString name = layout && !layout->Name().empty()  // an empty ID would give the catalogue's header
                              ? wxGetTranslation(wxString::FromUTF8(layout->Name()), kLayoutNamesDomain)
                              : wxString();
    if (name.empty()) return wxString::Format(wxGetTranslation(wxString::FromUTF8(N_("Types \u201C%s\u201D on this computer"))), typed);
    return wxString::Format(wxGetTranslation(wxString::FromUTF8(N_("Types \u201C%s\u201D on this computer (%s)"))), typed, name);
}

wxString LabelWithTypedHere(const wxString& label, std::uint8_t usage, std::uint8_t modifierBits) {
    const wxString typed = TypedHere(usage, modifierBits);
    if (typed.empty()) return label;
    return label + wxString::Format(wxGetTranslation(" (types %s here)"), typed);
}

}  // namespace velkor
