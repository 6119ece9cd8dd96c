#include <wx/choice.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include <cmath>

#include "frame/CompactStyle.h"

namespace velkor {

namespace {

constexpr int kLayoutDpi = 96;  // the layout's pixels are those of a 100 % display

// The program is per-monitor DPI aware (its manifest says so): Windows
// gives it the monitor's real pixels and fonts sized for them, and the
// layout has to grow by the same factor, or 150 % text sits in 100 % boxes.
double ScaleForDpi(int dpi) { return dpi > kLayoutDpi ? double(dpi) / kLayoutDpi : 1.0; }

double cachedScale = 0;

int Grown(int length, double ratio) { return static_cast<int>(std::lround(length * ratio)); }

// Every control keeps its place relative to the others: places and sizes
// grow or shrink by the ratio of the two monitors' DPI.  The notebook
// places its pages and the frame its status bar themselves.
void ScaleChildren(wxWindow* parent, double ratio) {
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel()) continue;  // a dialog follows its own monitor
        const bool placedByParent = wxDynamicCast(parent, wxNotebook) || wxDynamicCast(child, wxStatusBar);
        if (!placedByParent) {
            const wxRect rect = child->GetRect();
            child->SetSize(Grown(rect.x, ratio), Grown(rect.y, ratio), Grown(rect.width, ratio), Grown(rect.height, ratio));
        }
        ScaleChildren(child, ratio);
    }
}

}  // namespace

// Windows draws its themed controls at their sizes without help; only the
// display's DPI changes the layout's scale.
void ApplyCompactStyle() {
    // The window opens on the primary monitor (centred there); a move to
    // another one is followed by FollowMonitorScale.
    cachedScale = ScaleForDpi(wxDisplay(0u).GetPPI().y);
}

double LayoutScale() {
    if (cachedScale == 0) ApplyCompactStyle();
    return cachedScale;
}

void FollowMonitorScale(wxTopLevelWindow* window) {
    window->Bind(wxEVT_DPI_CHANGED, [window](wxDPIChangedEvent& event) {
        // The toolkit has already given every control fonts for the new DPI
        // and sizes the frame to the rectangle Windows suggests.
        event.Skip();
        const int oldDpi = event.GetOldDPI().y, newDpi = event.GetNewDPI().y;
        if (oldDpi <= 0 || newDpi <= 0 || oldDpi == newDpi) return;
        const double before = LayoutScale();
        cachedScale = ScaleForDpi(newDpi);  // pages built later are built at the new scale
        window->Freeze();
        ScaleChildren(window, cachedScale / before);
        window->Thaw();
    });
}

void UseSmallerText(wxChoice* choice) {
    // The layout's columns were drawn for a narrower font than Windows'
    // (Segoe UI), and the function column has no room to grow: the longest
    // functions ("Encoder + Pushbutton") lose their end unless the text is
    // a little smaller.  Half a point at a time, only as far as needed.
    wxFont font = choice->GetFont();
    const double smallest = font.GetFractionalPointSize() * 0.75;
    while (choice->GetBestSize().x > choice->GetSize().x && font.GetFractionalPointSize() - 0.5 >= smallest) {
        font.SetFractionalPointSize(font.GetFractionalPointSize() - 0.5);
        choice->SetFont(font);
        choice->InvalidateBestSize();
    }
}

void EllipsizeInTheMiddle(wxChoice*) {}
void CentreWhenShown(wxTopLevelWindow*) {}  // the window's own Centre() is honoured
void KeepCompact(wxTopLevelWindow*) {}  // the controls' own sizes are compact already

}  // namespace velkor
