#include <gtk/gtk.h>

#include "frame/CompactStyle.h"

namespace velkor {

namespace {
// The layout was drawn for a 9-point interface font; GTK's usual 10 points
// would push the longest labels past their fixed boxes.
constexpr const char kCompactCss[] = R"css(
window, window * { font-size: 9pt; }
button { padding: 0px 1px; min-height: 0px; min-width: 0px; }
combobox button.combo { padding: 0px 2px 0px 4px; min-height: 0px; }
combobox box { min-height: 0px; }
combobox arrow { min-height: 0px; min-width: 12px; }
entry { padding: 0px 2px; min-height: 0px; }
notebook > header > tabs > tab { padding: 1px 8px; min-height: 0px; }
notebook > header { padding: 0px; }
)css";
}  // namespace

void ApplyCompactStyle() {
    static bool applied = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (applied || !screen) return;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);  // the screen keeps its own reference
    applied = true;
}

}  // namespace velkor
