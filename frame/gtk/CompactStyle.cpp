#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include "frame/CompactStyle.h"

namespace velkor {

namespace {

constexpr double kLayoutPoints = 9;        // the text size the layout was drawn for
constexpr double kToolkitUsualPoints = 10;  // GTK's stock size, which the layout still fits at 9
constexpr double kSmallerTextPoints = 8;    // of the layout's 9, where a column has no room for more
constexpr const char kSmallerTextClass[] = "velkor-smaller-text";
constexpr const char kCompactWindowClass[] = "velkor-compact";

// The layout was drawn for a 9-point interface font; GTK's usual 10 points
// would push the longest labels past their fixed boxes.  Each rule holds
// inside the windows marked compact (KeepCompact) only.
constexpr const char* kCompactRules[] = {
    "button { padding: 0px 1px; min-height: 0px; min-width: 0px; }",
    "combobox button.combo { padding: 0px 2px 0px 4px; min-height: 0px; }",
    "combobox box { min-height: 0px; }",
    "combobox arrow { min-height: 0px; min-width: 12px; }",
    "entry { padding: 0px 2px; min-height: 0px; }",
    "notebook > header > tabs > tab { padding: 1px 8px; min-height: 0px; }",
    "notebook > header { padding: 0px; }",
    "treeview { -GtkTreeView-vertical-separator: 0; }",
};

std::string CompactCss() {
    std::string css;
    for (const char* rule : kCompactRules) css += std::string("window.") + kCompactWindowClass + " " + rule + "\n";
    return css;
}

// The desktop's interface font; its size in points.
PangoFontDescription* DesktopFont() {
    GtkSettings* settings = gtk_settings_get_default();
    gchar* name = nullptr;
    if (settings) g_object_get(settings, "gtk-font-name", &name, nullptr);
    PangoFontDescription* font = pango_font_description_from_string(name ? name : "");
    g_free(name);
    return font;
}

double PointsOf(const PangoFontDescription* font) {
    const double size = pango_font_description_get_size(font) / double(PANGO_SCALE);
    return pango_font_description_get_size_is_absolute(font) ? size * 72.0 / 96.0 : size;
}

// The text size the window uses: the layout's 9 points, or the desktop's
// font when that is larger than the toolkit's usual 10.
double TextPoints() {
    PangoFontDescription* font = DesktopFont();
    const double desktop = PointsOf(font);
    pango_font_description_free(font);
    return desktop > kToolkitUsualPoints ? desktop : kLayoutPoints;
}

// How much larger the window's text measures on this screen than the
// layout's text did where it was drawn (96 dots per inch): the text size,
// and whatever sets the screen's resolution (Xft.dpi, GDK_DPI_SCALE).  A
// sample's width and height, the larger of the two, so that text fits both
// ways whatever hinting rounds.
double MeasuredTextScale(double points) {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return points / kLayoutPoints;
    PangoContext* context = gdk_pango_context_get_for_screen(screen);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = DesktopFont();
    pango_layout_set_text(layout, "Encoder + PushBtn 0123456789", -1);
    const auto measure = [&](double size, double resolution) {
        pango_font_description_set_size(font, static_cast<gint>(std::lround(size * PANGO_SCALE)));
        pango_layout_set_font_description(layout, font);
        pango_cairo_context_set_resolution(context, resolution);
        pango_layout_context_changed(layout);
        int width = 0, height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        return std::pair{width, height};
    };
    const double resolution = gdk_screen_get_resolution(screen);
    const auto [width, height] = measure(points, resolution > 0 ? resolution : 96.0);
    const auto [layoutWidth, layoutHeight] = measure(kLayoutPoints, 96.0);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    if (layoutWidth <= 0 || layoutHeight <= 0) return points / kLayoutPoints;
    return std::max(double(width) / layoutWidth, double(height) / layoutHeight);
}

double ScaleForDesktopText() { return std::max(1.0, MeasuredTextScale(TextPoints())); }

// Asked for each length of the layout, hundreds of times per window: the
// desktop's font is read once and again only when the style is applied.
double cachedScale = 0;

}  // namespace

double LayoutScale() {
    if (cachedScale == 0) cachedScale = ScaleForDesktopText();
    return cachedScale;
}

void ApplyCompactStyle() {
    static GtkCssProvider* provider = nullptr;
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return;
    if (!provider) {
        provider = gtk_css_provider_new();
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    cachedScale = ScaleForDesktopText();
    // Tenths of a point, written without the locale's decimal separator.
    // The screen's resolution grows points by itself.
    const auto points = [](double size) {
        const long tenths = std::lround(size * 10);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "pt";
    };
    // As much within the compact window as the rules it overrides.
    const std::string smaller = std::string("window.") + kCompactWindowClass + " combobox." + kSmallerTextClass;
    const std::string css = "window, window * { font-size: " + points(TextPoints()) + "; }\n" + CompactCss() + smaller + ", " +
                            smaller + " * { font-size: " + points(TextPoints() * kSmallerTextPoints / kLayoutPoints) + "; }\n" +
                            smaller + " arrow { min-width: 8px; }\n" + smaller + " button.combo { padding: 0px 1px 0px 2px; }\n";
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
}

void KeepCompact(wxTopLevelWindow* window) {
    if (GtkWidget* widget = window ? window->GetHandle() : nullptr)
        gtk_style_context_add_class(gtk_widget_get_style_context(widget), kCompactWindowClass);
}

// GTK scales the whole window for the monitor itself (GDK_SCALE).
void FollowMonitorScale(wxTopLevelWindow*) {}

void UseSmallerText(wxChoice* choice) {
    if (GtkWidget* widget = choice ? choice->GetHandle() : nullptr)
        gtk_style_context_add_class(gtk_widget_get_style_context(widget), kSmallerTextClass);
}

void EllipsizeInTheMiddle(wxChoice* choice) {
    GtkWidget* widget = choice ? choice->GetHandle() : nullptr;
    if (!widget || !GTK_IS_CELL_LAYOUT(widget)) return;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget));
    for (GList* cell = cells; cell; cell = cell->next)
        if (GTK_IS_CELL_RENDERER_TEXT(cell->data)) g_object_set(cell->data, "ellipsize", PANGO_ELLIPSIZE_MIDDLE, nullptr);
    g_list_free(cells);
}

void CentreWhenShown(wxTopLevelWindow* window) {
    // Window managers may place a new window as they like (openbox puts it
    // at the top left, whatever position it asked for), but they follow a
    // window that moves itself once it is on the screen.
    // Wayland compositors place windows themselves and ignore moves: there
    // the window leaves its place to them.
    GtkWidget* widget = window->GetHandle();
    if (!widget) return;
#ifdef GDK_WINDOWING_X11
    if (!GDK_IS_X11_DISPLAY(gtk_widget_get_display(widget))) return;
#else
    return;
#endif
    const wxRect screen = wxDisplay(window).GetClientArea();
    const wxSize size = window->GetSize();
    const auto centre = new GdkPoint{screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2};
    g_signal_connect_data(
        widget, "map-event",
        G_CALLBACK(+[](GtkWidget* shown, GdkEvent*, gpointer place) -> gboolean {
            const auto* point = static_cast<const GdkPoint*>(place);
            gtk_window_move(GTK_WINDOW(shown), point->x, point->y);
            g_signal_handlers_disconnect_matched(shown, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, place);  // once
            return FALSE;
        }),
        centre, +[](gpointer place, GClosure*) { delete static_cast<GdkPoint*>(place); }, GConnectFlags(0));
}

}  // namespace velkor
