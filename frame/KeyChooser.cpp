#include "frame/KeyChooser.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frame/Accessibility.h"
#include "frame/KeyStroke.h"
#include "model/ConfigImage.h"
#include "model/KeyTables.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

wxString KeyName(std::uint8_t usage) {
    const std::string_view name = NameForUsage(usage);
    return wxString::FromUTF8(TranslatedKeyName(name));
}

}  // namespace

std::vector<std::uint8_t> KeysMatching(const wxString& filter) {
    const wxString wanted = filter.Strip(wxString::both).Lower();
    std::vector<std::uint8_t> keys;
    for (int usage = 1; usage < kUsageTableSize; ++usage) {
        const auto key = static_cast<std::uint8_t>(usage);
        if (NameForUsage(key).empty()) continue;
        if (wanted.empty() || KeyName(key).Lower().Contains(wanted)) keys.push_back(key);
    }
    return keys;
}

KeyChooser::KeyChooser(wxWindow* parent, const wxString& slotName, KeyStroke current)
    : wxDialog(parent, wxID_ANY, wxGetTranslation("Choose key"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, slotName), 0, wxALL, 8);
    auto* searchLabel = new wxStaticText(this, wxID_ANY, wxGetTranslation("&Search:"));
    search_ = new wxTextCtrl(this, wxID_ANY);
    SetAccessibleName(search_, wxGetTranslation("Search keys by name"));
    auto* searchRow = new wxBoxSizer(wxHORIZONTAL);
    searchRow->Add(searchLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    searchRow->Add(search_, 1);
    column->Add(searchRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    keys_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(220, 240));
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
    if (current.usage != 0) Pick(KeyName(current.usage));
    search_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ShowMatches(); });
    keys_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    search_->SetFocus();
    CentreOnParent();
}

void KeyChooser::ShowMatches() {
    const std::optional<KeyStroke> picked = Chosen();
    listed_ = KeysMatching(search_->GetValue());
    wxArrayString names;
    for (std::uint8_t usage : listed_) names.Add(KeyName(usage));
    keys_->Set(names);
    // The picked key stays picked while it is listed; otherwise the first
    // match is, so that Return after typing a name takes it.
    if (picked && Pick(KeyName(picked->usage))) return;
    if (!listed_.empty()) keys_->SetSelection(0);
}

void KeyChooser::Search(const wxString& text) { search_->SetValue(text); }

std::vector<wxString> KeyChooser::ListedKeys() const {
    std::vector<wxString> names;
    for (unsigned i = 0; i < keys_->GetCount(); ++i) names.push_back(keys_->GetString(i));
    return names;
}

bool KeyChooser::Pick(const wxString& keyName) {
    const int row = keys_->FindString(keyName, true);
    if (row == wxNOT_FOUND) return false;
    keys_->SetSelection(row);
    return true;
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
