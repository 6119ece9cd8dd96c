// The layout table's colours as the toolkit's.
#pragma once

#include <wx/colour.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include "frame/layout/WindowLayout.h"

namespace velkor {

inline wxColour ColourOf(layout::Rgb rgb) { return wxColour(rgb.red, rgb.green, rgb.blue); }

// Whether the desktop's theme is dark (or high-contrast inverse), told by the
// theme's own window colour against its text.
inline bool ThemeIsDark() { return wxSystemSettings::GetAppearance().IsDark(); }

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

// The window's own light colours (frame, tab strip, pages, idle slots) are
// for light themes: in a dark one they would make a patchwork with the
// theme's dark controls, so there the window keeps the theme's colours.
// Colours that mean something (an armed slot, the HIDMacros key set, a
// value the board cannot take) are set in every theme, with SetBackgroundWithInk.
inline void SetThemedBackground(wxWindow* window, const wxColour& lightThemeBackground) {
    if (!ThemeIsDark()) {
        SetBackgroundWithInk(window, lightThemeBackground);
        return;
    }
    if (window->UseBackgroundColour()) window->SetBackgroundColour(wxNullColour);
    if (window->UseForegroundColour()) window->SetForegroundColour(wxNullColour);
}

}  // namespace velkor
