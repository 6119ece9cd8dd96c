#include "frame/KeyChooser.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include "frame/Accessibility.h"
#include "frame/KeyStroke.h"
#include "model/ConfigImage.h"
#include "frame/TypedHere.h"
#include "model/KeySearchWords.h"
#include "model/KeyTables.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

// The keypad's Enter has the same name as the main one on a slot; in the
// list the two must be told apart.
constexpr std::uint8_t kKeypadEnter = 0x58;

wxString KeyName(std::uint8_t usage) {
    const std::string_view name = NameForUsage(usage);
    return wxString::FromUTF8(TranslatedKeyName(name));
}

wxString RowName(std::uint8_t usage) {
    return usage == kKeypadEnter ? wxGetTranslation("Enter (keypad)") : KeyName(usage);
}

// "Y \u2014 types z here" where the key types something else on this computer.
wxString RowText(std::uint8_t usage) {
    const wxString typed = TypedHere(usage, 0);
    if (typed.empty()) return RowName(usage);
    return RowName(usage) + wxString::FromUTF8(" \u2014 ") + wxString::Format(wxGetTranslation("types %s here"), typed);
}

// The words a key is searched by: the English ones and, where the
// catalogue has them, those of the user's language.
wxString SearchWords(std::uint8_t usage) {
    const std::string_view english = SearchWordsForUsage(usage);
    if (english.empty()) return {};
    const wxString words = wxString::FromUTF8(english.data(), english.size());
    const wxString translated = wxGetTranslation(words);
    return translated == words ? words : words + ", " + translated;
}

// Whether one of the comma-separated words is wanted.
bool HasWord(const wxString& words, const wxString& wanted) {
    for (const wxString& word : wxSplit(words, ','))
        if (word.Strip(wxString::both) == wanted) return true;
    return false;
}

// Where a word of a key's text may begin: its start, after a space or a
// sign, at a sign, and where letters and digits or a lower and an upper
// case letter meet ("PgDn", "Num1", "=+key"), so that "dn" finds PgDn and
// "y" does not find every "...key".
bool StartsAWord(const wxString& text, std::size_t at) {
    if (at == 0) return true;
    const wxUniChar before = text[at - 1], here = text[at];
    if (!wxIsalnum(before) || !wxIsalnum(here)) return true;
    if (wxIsdigit(before) != wxIsdigit(here)) return true;
    return wxIslower(before) && wxIsupper(here);
}

// Whether wanted (lower case) begins a word of text.
bool BeginsAWord(const wxString& text, const wxString& wanted) {
    const wxString lower = text.Lower();
    for (std::size_t at = lower.find(wanted); at != wxString::npos; at = lower.find(wanted, at + 1))
        if (StartsAWord(text, at)) return true;
    return false;
}

}  // namespace

std::vector<std::uint8_t> KeysMatching(const wxString& filter) {
    const wxString wanted = filter.Strip(wxString::both).Lower();
    // A key whose text here, whose name or one of whose long names is just
    // what was typed comes first, in that order: a German user who types "z"
    // looks for the key that types z, and "space" is the space bar before
    // the back space.  Otherwise what was typed begins a word of them.
    std::vector<std::uint8_t> typedExactly, namedExactly, calledExactly, others;
    for (int usage = 1; usage < kUsageTableSize; ++usage) {
        const auto key = static_cast<std::uint8_t>(usage);
        if (NameForUsage(key).empty()) continue;
        const wxString name = RowName(key);
        // What it types with Shift too: "Ü" finds the key that types ü and Ü,
        // whether or not the locale knows the case of a letter beyond ASCII.
        const wxString typed = TypedHere(key, 0).Lower();
        const wxString typedShifted = TypedHere(key, ModifierBit::Shift).Lower();
        const wxString words = SearchWords(key);
        if (wanted.empty())
            others.push_back(key);
        else if ((!typed.empty() && typed == wanted) || (!typedShifted.empty() && typedShifted == wanted))
            typedExactly.push_back(key);
        else if (name.Lower() == wanted)
            namedExactly.push_back(key);
        else if (HasWord(words, wanted))
            calledExactly.push_back(key);
        else if (BeginsAWord(name, wanted) || BeginsAWord(typed, wanted) || BeginsAWord(typedShifted, wanted) ||
                 BeginsAWord(words, wanted))
            others.push_back(key);
    }
    std::vector<std::uint8_t> keys = typedExactly;
    for (const auto* tier : {&namedExactly, &calledExactly, &others}) keys.insert(keys.end(), tier->begin(), tier->end());
    return keys;
}

KeyChooser::KeyChooser(wxWindow* parent, const wxString& slotName, KeyStroke current)
    // The title names the slot: it is what a screen reader says first.
    : wxDialog(parent, wxID_ANY, wxString::Format(wxGetTranslation("Choose key for %s"), slotName), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, slotName), 0, wxALL, 8);
    auto* searchLabel = new wxStaticText(this, wxID_ANY, wxGetTranslation("&Search:"));
    search_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                             "KeySearch");
    // The window's compact look leaves a field only as high as the toolkit
    // measures it, which here cuts the text: room for a line and its frame.
    search_->SetMinSize(wxSize(FromDIP(160), search_->GetCharHeight() + FromDIP(10)));
    SetAccessibleName(search_, wxGetTranslation("Search keys by name"));
    auto* searchRow = new wxBoxSizer(wxHORIZONTAL);
    searchRow->Add(searchLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    searchRow->Add(search_, 1, wxALIGN_CENTER_VERTICAL);
    column->Add(searchRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    count_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "KeyCount");
    column->Add(count_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    keys_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(240), FromDIP(240)), 0, nullptr, 0,
                          wxDefaultValidator, "KeyList");
    SetAccessibleName(keys_, wxGetTranslation("Keys"));
    column->Add(keys_, 1, wxEXPAND | wxALL, 8);
    auto* modifiers = new wxBoxSizer(wxHORIZONTAL);
    ctrl_ = new wxCheckBox(this, wxID_ANY, wxGetTranslation("&Ctrl"));
    shift_ = new wxCheckBox(this, wxID_ANY, wxGetTranslation("S&hift"));
    alt_ = new wxCheckBox(this, wxID_ANY, wxGetTranslation("&Alt"));
    for (wxCheckBox* box : {ctrl_, shift_, alt_}) modifiers->Add(box, 0, wxRIGHT, 12);
    column->Add(modifiers, 0, wxLEFT | wxRIGHT, 8);
    column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);

    ctrl_->SetValue((current.modifierBits & ModifierBit::Ctrl) != 0);
    shift_->SetValue((current.modifierBits & ModifierBit::Shift) != 0);
    alt_->SetValue((current.modifierBits & ModifierBit::Alt) != 0);
    ShowMatches();
    if (current.usage != 0) PickUsage(current.usage);
    search_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ShowMatches(); });
    keys_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    search_->SetFocus();
    CentreOnParent();
}

void KeyChooser::ShowMatches() {
    const std::optional<KeyStroke> picked = Chosen();
    listed_ = KeysMatching(search_->GetValue());
    wxArrayString names;
    for (std::uint8_t usage : listed_) names.Add(RowText(usage));
    keys_->Set(names);
    // How many match, shown and, while searching, spoken wherever the focus is.
    const int count = static_cast<int>(listed_.size());
    const wxString counted = count == 0 ? wxGetTranslation("No key matches")
                                        : wxString::Format(wxPLURAL("%d key", "%d keys", count), count);
    if (count_->GetLabel() != counted) {
        count_->SetLabel(counted);
        if (!search_->GetValue().Strip(wxString::both).empty()) AnnounceStatus(count_, counted);
    }
    // The picked key stays picked while it is listed; otherwise the first
    // match is, so that Return after typing a name takes it.
    if (picked && PickUsage(picked->usage)) return;
    if (!listed_.empty()) keys_->SetSelection(0);
}

void KeyChooser::Search(const wxString& text) { search_->SetValue(text); }

std::vector<wxString> KeyChooser::ListedKeys() const {
    std::vector<wxString> names;
    for (unsigned i = 0; i < keys_->GetCount(); ++i) names.push_back(keys_->GetString(i));
    return names;
}

wxString KeyChooser::CountText() const { return count_->GetLabel(); }

bool KeyChooser::Pick(const wxString& keyName) {
    for (const std::uint8_t usage : listed_)
        if (RowName(usage) == keyName) return PickUsage(usage);
    return false;
}

bool KeyChooser::PickUsage(std::uint8_t usage) {
    for (std::size_t row = 0; row < listed_.size(); ++row)
        if (listed_[row] == usage) {
            keys_->SetSelection(static_cast<int>(row));
            return true;
        }
    return false;
}

void KeyChooser::SetModifier(std::uint8_t bit, bool held) {
    wxCheckBox* box = bit == ModifierBit::Ctrl ? ctrl_ : bit == ModifierBit::Shift ? shift_ : alt_;
    box->SetValue(held);
}

std::optional<KeyStroke> KeyChooser::Chosen() const {
    const int row = keys_->GetSelection();
    if (row == wxNOT_FOUND || static_cast<std::size_t>(row) >= listed_.size()) return std::nullopt;
    KeyStroke stroke;
    stroke.usage = listed_[static_cast<std::size_t>(row)];
    if (ctrl_->GetValue()) stroke.modifierBits |= ModifierBit::Ctrl;
    if (shift_->GetValue()) stroke.modifierBits |= ModifierBit::Shift;
    if (alt_->GetValue()) stroke.modifierBits |= ModifierBit::Alt;
    return stroke;
}

std::optional<SlotAction> ToolkitSlotQuestions::AskSlotAction(wxWindow* slotButton, bool armed) {
    wxMenu menu;
    menu.Append(static_cast<int>(SlotAction::Clear) + 1, wxGetTranslation("Clear slot"));
    if (armed) menu.Append(static_cast<int>(SlotAction::Cancel) + 1, wxGetTranslation("Cancel"));
    menu.Append(static_cast<int>(SlotAction::ChooseKey) + 1, wxGetTranslation(wxString::FromUTF8(N_("Choose key\u2026"))));
    const int picked = slotButton->GetPopupMenuSelectionFromUser(menu, wxPoint(0, slotButton->GetSize().y));
    if (picked == wxID_NONE) return std::nullopt;
    return static_cast<SlotAction>(picked - 1);
}

std::optional<KeyStroke> ToolkitSlotQuestions::AskKeyStroke(wxWindow* parent, const wxString& slotName, KeyStroke current) {
    KeyChooser chooser(parent, slotName, current);
    if (chooser.ShowModal() != wxID_OK) return std::nullopt;
    return chooser.Chosen();
}

}  // namespace velkor
