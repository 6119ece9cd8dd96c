// The layout table's colours as the toolkit's.
#pragma once

#include <wx/colour.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include "frame/WindowLayout.h"

namespace velkor {

inline wxColour ColourOf(layout::Rgb rgb) { return wxColour(rgb.red, rgb.green, rgb.blue); }

// A background the window sets comes with a text colour that reads on it:
// the desktop's own text colour is light in a dark theme, and light on the
// window's pale colours is unreadable.  Boxes and texts created on the
// control afterwards take both colours over.
inline void SetBackgroundWithInk(wxWindow* window, const wxColour& background) {
    const bool dark = background.GetLuminance() < 0.5;
    // Asked for a colour it was never given, wx looks up the theme's (on GTK
    // a style computation); one never given is set anyway.
    if (!window->UseBackgroundColour() || window->GetBackgroundColour() != background) window->SetBackgroundColour(background);
    const wxColour& ink = dark ? *wxWHITE : *wxBLACK;
    if (!window->UseForegroundColour() || window->GetForegroundColour() != ink) window->SetForegroundColour(ink);
    // Boxes and texts that already exist are drawn on it too.
    for (wxWindow* child : window->GetChildren())
        if (wxDynamicCast(child, wxStaticBox) || wxDynamicCast(child, wxStaticText)) child->SetForegroundColour(ink);
}

}  // namespace velkor
