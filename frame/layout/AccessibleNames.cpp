#include "frame/layout/AccessibleNames.h"

#include <wx/string.h>
#include <wx/translation.h>

#include "model/SlotPlaces.h"

namespace velkor::layout {
namespace {

// A screen reader reads the names in the user's language: the catalogue
// gives the words and their order, the number is filled in.
std::string Numbered(const wxString& format, int number) { return wxString::Format(format, number).utf8_string(); }

std::string Translated(const std::string& text) { return wxGetTranslation(wxString::FromUTF8(text)).utf8_string(); }

}  // namespace

std::string SlotName(int slot) {
    // Encoder modules own four slots in two UP/DOWN pairs, one pair per
    // column pair; switches 17 to 32 an On and an Off slot each.
    const SlotPlace place = PlaceOfSlot(slot);
    const wxString column = wxGetTranslation(SlotColumnName(slot));
    return wxString::Format(place.onModule ? _("Module %d, %s") : _("Switch %d, %s"), place.input, column).utf8_string();
}

std::string SlotNameWithLabel(int slot, const std::string& label) {
    const auto first = label.find_first_not_of(' ');
    const wxString held = first == std::string::npos ? _("(empty)") : wxString::FromUTF8(label.substr(first));
    // TRANSLATORS: a slot's name, then the key stroke it holds.
    return wxString::Format(_("%s: %s"), wxString::FromUTF8(SlotName(slot)), held).utf8_string();
}

std::string AccessibleNameOf(const Control& c, const std::string& shown) {
    switch (c.role) {
        case Role::Slot: return SlotNameWithLabel(c.member, shown);
        case Role::ModuleFunction: return Numbered(_("Module %d function"), c.member);
        case Role::Ratio: return Numbered(_("Module %d ratio"), c.member);
        case Role::SwitchFunction: return Numbered(_("Switch %d function"), c.member);
        case Role::Length: return _("Key-stroke length in milliseconds, 1 to 250").utf8_string();
        case Role::Space: return _("Space between key strokes in milliseconds, 1 to 250").utf8_string();
        case Role::Overrun: return _("Overrun").utf8_string();
        case Role::BoardList: return _("Encoder board").utf8_string();
        case Role::KeySet: return shown;  // named by the set its click chooses
        case Role::CheckStrokes:
        case Role::Write: case Role::Load: case Role::Read: case Role::Exit: case Role::Refresh: case Role::Save:
        case Role::PrintSheet: case Role::ExportSheet:
            return Translated(c.text);  // named by their own text, which a neighbour must not replace
        // A page is named by its tab.  Its panel, the tab's one child, named
        // as the tab too made a screen reader take the tab for mere layout
        // and say nothing of it.
        case Role::EncoderPage: case Role::SwitchPage: case Role::ParameterPage: case Role::NamesPage: case Role::TestPage:
        case Role::Decoration: case Role::StatusBar: case Role::Notebook:
        case Role::FirmwareVersion: case Role::ProgramVersion:  // texts read as what they show
            break;
    }
    return {};
}

}  // namespace velkor::layout
