// The status line: the one line that says what came of the user's last
// action.  What it says, and what that is about, are kept here as data, so
// that the window never parses its own words back (in a language it cannot
// know) to learn what it showed.
#pragma once

#include <wx/string.h>

#include <optional>

#include "frame/looks/WindowState.h"

class wxStatusBar;

namespace velkor {

class StatusLine {
public:
    void Adopt(wxStatusBar* bar) { bar_ = bar; }
    // A status about anything but a timing field.
    void Show(const wxString& text) { Show(text, std::nullopt); }
    // A timing field's problem, or the value that mended it.
    void ShowAbout(TimingField field, const wxString& text) { Show(text, field); }
    bool IsAbout(TimingField field) const { return about_ == field; }
    const wxString& Text() const { return text_; }
    wxStatusBar* Bar() const { return bar_; }

private:
    void Show(const wxString& text, std::optional<TimingField> about);

    wxStatusBar* bar_ = nullptr;
    wxString text_;
    std::optional<TimingField> about_;
};

}  // namespace velkor
