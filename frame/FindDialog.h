// Find (Ctrl+F): a small window beside the main one with one field.  Each
// text typed shows the first matching slot; Enter shows the next, Shift+Enter
// the one before, and the field keeps the keyboard, so that Enter never
// lands on a slot (where it would wait for a key).  Closing it (Escape)
// puts the focus on the slot last shown.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

class wxStaticText;
class wxTextCtrl;

namespace velkor {

class FindDialog : public wxDialog {
public:
    struct Handlers {
        std::function<void(const std::string&)> queryChanged;
        std::function<void(bool forward)> step;
        std::function<void()> closed;
    };
    FindDialog(wxWindow* parent, Handlers handlers);

    // What the last search found, shown under the field and read out.
    void ShowResult(const wxString& result);
    wxString Result() const;
    wxTextCtrl* Field() const { return field_; }

private:
    Handlers handlers_;
    wxTextCtrl* field_ = nullptr;
    wxStaticText* result_ = nullptr;
};

}  // namespace velkor
