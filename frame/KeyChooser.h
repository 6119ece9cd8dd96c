// The "Choose key" dialog: the named keys, each with what it types on this
// computer where that differs from its name, searchable by either and by
// the keys' long names; and the Ctrl, Shift and Alt boxes.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "frame/SlotQuestions.h"

class wxCheckBox;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace velkor {

class KeyChooser final : public wxDialog {
public:
    KeyChooser(wxWindow* parent, const wxString& slotName, KeyStroke current);

    void Search(const wxString& text);  // as typed into the search field
    // The listed key names, top to bottom.
    std::vector<wxString> ListedKeys() const;
    wxString CountText() const;  // how many keys are listed, as the dialog says it
    bool Pick(const wxString& keyName);  // by its name in the list; false when it is not listed
    void SetModifier(std::uint8_t bit, bool held);
    // The key stroke as chosen so far; nothing while no key is picked.
    std::optional<KeyStroke> Chosen() const;

private:
    void ShowMatches();
    bool PickUsage(std::uint8_t usage);

    wxTextCtrl* search_;
    wxStaticText* count_;
    wxListBox* keys_;
    wxCheckBox* ctrl_;
    wxCheckBox* shift_;
    wxCheckBox* alt_;
    std::vector<std::uint8_t> listed_;  // usage of each list row
};

}  // namespace velkor
