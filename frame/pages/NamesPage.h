// The "Names" page: the configuration's title, and a list of the inputs in
// use with their slots in use, each with what the user calls it; one field
// beside the list edits the name or note of the row picked.  A list and one
// field, rather than a grid of cells, so that the keyboard alone (Tab, the
// arrows, typing) and a screen reader (a list, a labelled field) reach every
// name.  The page builds its own controls, writes them from NamesLook, and
// hands what the user does to the window.
#pragma once

#include <wx/panel.h>

#include <functional>
#include <string>

#include "frame/looks/PageLooks.h"

class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace velkor {

class NamesPage : public wxPanel {
public:
    struct Handlers {
        std::function<void(const std::string&)> titleTyped;
        std::function<void(const std::string&)> editorTyped;
        std::function<void(int row)> rowPicked;
        std::function<void()> typingEnded;  // the field was left, or Enter pressed
        std::function<void()> findAsked;
    };

    NamesPage(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);
    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // The page's own controls, built once, showing the last look given.
    void BuildControls();
    // Writes what differs from what the page last wrote.
    void ShowLook(const NamesLook& look);
    // The user typed what the field shows: the page has written it.
    void NoteTyped();

    wxTextCtrl* TitleField() const { return title_; }
    wxListBox* Rows() const { return rows_; }
    wxTextCtrl* Editor() const { return editor_; }
    wxButton* FindButton() const { return find_; }

private:
    void Write(const NamesLook& look, bool all);

    Handlers handlers_;
    NamesLook look_;   // the last look given
    NamesLook shown_;  // what the controls show, as the page wrote it
    bool built_ = false;
    wxTextCtrl* title_ = nullptr;
    wxListBox* rows_ = nullptr;
    wxStaticText* editorLabel_ = nullptr;
    wxTextCtrl* editor_ = nullptr;
    wxButton* find_ = nullptr;
};

}  // namespace velkor
