#include <gtk/gtk.h>
#include <wx/statbox.h>
#include <wx/tooltip.h>

#include "frame/BoxTooltips.h"

namespace velkor {
namespace {

// x and y are relative to the box's allocation.  The tip area is the
// control's, so that moving on to the next control in the same box asks
// again instead of keeping the first control's tooltip.
gboolean AnswerForControlUnderPointer(GtkWidget* frame, gint x, gint y, gboolean keyboardMode, GtkTooltip* tooltip,
                                      gpointer data) {
    if (keyboardMode) return FALSE;  // the focused control answers for itself
    const auto* box = static_cast<wxStaticBox*>(data);
    for (const wxWindow* sibling : box->GetParent()->GetChildren()) {
        const wxToolTip* tip = sibling->GetToolTip();
        GtkWidget* widget = sibling->GetHandle();
        if (sibling == box || !tip || tip->GetTip().empty() || !widget || !gtk_widget_is_drawable(widget)) continue;
        int inX = 0, inY = 0;
        if (!gtk_widget_translate_coordinates(frame, widget, x, y, &inX, &inY)) continue;
        GtkAllocation area;
        gtk_widget_get_allocation(widget, &area);
        if (inX < 0 || inY < 0 || inX >= area.width || inY >= area.height) continue;
        gtk_tooltip_set_text(tooltip, tip->GetTip().utf8_str());
        GdkRectangle tipArea = {x - inX, y - inY, area.width, area.height};
        gtk_tooltip_set_tip_area(tooltip, &tipArea);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void AnswerTooltipsOfFramedControls(wxStaticBox* box) {
    GtkWidget* frame = box->GetHandle();
    gtk_widget_set_has_tooltip(frame, TRUE);
    g_signal_connect(frame, "query-tooltip", G_CALLBACK(AnswerForControlUnderPointer), box);
}

}  // namespace velkor
