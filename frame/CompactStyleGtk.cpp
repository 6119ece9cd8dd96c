#include <gtk/gtk.h>

#include <cmath>
#include <string>

#include "frame/CompactStyle.h"

namespace velkor {

namespace {

constexpr double kLayoutPoints = 9;        // the text size the layout was drawn for
constexpr double kToolkitUsualPoints = 10;  // GTK's stock size, which the layout still fits at 9

// The layout was drawn for a 9-point interface font; GTK's usual 10 points
// would push the longest labels past their fixed boxes.
constexpr const char kCompactCss[] = R"css(
button { padding: 0px 1px; min-height: 0px; min-width: 0px; }
combobox button.combo { padding: 0px 2px 0px 4px; min-height: 0px; }
combobox box { min-height: 0px; }
combobox arrow { min-height: 0px; min-width: 12px; }
entry { padding: 0px 2px; min-height: 0px; }
notebook > header > tabs > tab { padding: 1px 8px; min-height: 0px; }
notebook > header { padding: 0px; }
)css";

double DesktopFontPoints() {
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) return 0;
    gchar* name = nullptr;
    g_object_get(settings, "gtk-font-name", &name, nullptr);
    PangoFontDescription* font = pango_font_description_from_string(name ? name : "");
    const double size = pango_font_description_get_size(font) / double(PANGO_SCALE);
    const bool pixels = pango_font_description_get_size_is_absolute(font);
    pango_font_description_free(font);
    g_free(name);
    return pixels ? size * 72.0 / 96.0 : size;
}

}  // namespace

double LayoutScale() {
    const double desktop = DesktopFontPoints();
    return desktop > kToolkitUsualPoints ? desktop / kLayoutPoints : 1.0;
}

void ApplyCompactStyle() {
    static GtkCssProvider* provider = nullptr;
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return;
    if (!provider) {
        provider = gtk_css_provider_new();
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    // Tenths of a point, written without the locale's decimal separator.
    const long tenths = std::lround(kLayoutPoints * LayoutScale() * 10);
    const std::string css = "window, window * { font-size: " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
                            "pt; }\n" + kCompactCss;
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
}

}  // namespace velkor
