/*
 * Renders one SVG drawing at six square sizes, from 16 to 128 pixels, and hands the window the
 * set; if the drawing does not load, the window's icons stay untouched.
 */
#include "frame/WindowIcon.h"

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>
#include <wx/toplevel.h>

#include "frame/WindowIconSvg.h"

namespace velkor {

void SetWindowIcon(wxTopLevelWindow* window) {
    const wxBitmapBundle drawing = wxBitmapBundle::FromSVG(kWindowIconSvg, wxSize(128, 128));
    if (!drawing.IsOk()) return;
    wxIconBundle icons;
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        wxIcon icon;
        icon.CopyFromBitmap(drawing.GetBitmap(wxSize(side, side)));
        if (icon.IsOk()) icons.AddIcon(icon);
    }
    window->SetIcons(icons);
}

}  // namespace velkor
