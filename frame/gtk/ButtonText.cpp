#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/stockitem.h>

#include "frame/ButtonText.h"

namespace velkor {
namespace {

// wx's translation of '&' mnemonics into GTK's, as SetLabel applies it.
struct GtkMnemonics : wxControl {
    static wxString Of(const wxString& label) { return GTKConvertMnemonics(label); }
};

bool IsEmptyImage(GtkWidget* widget) {
    return GTK_IS_IMAGE(widget) && gtk_image_get_storage_type(GTK_IMAGE(widget)) == GTK_IMAGE_EMPTY;
}

// A button made without text holds an empty image where a bitmap may come
// (wx's way), and its first text would have GTK rebuild its content and look
// its style up afresh: the dearest part of showing a board's slot labels.
// The label GTK would build takes the image's place instead.  A button with
// colours of its own takes wx's way, which passes them on to the new label.
GtkWidget* LabelInPlaceOfEmptyImage(wxButton* button, GtkWidget* image) {
    if (button->UseForegroundColour() || button->UseBackgroundColour() || button->HasFlag(wxBU_NOTEXT)) return nullptr;
    GtkButton* gtkButton = GTK_BUTTON(button->GetHandle());
    // As wx's SetLabel does; GTK rebuilds nothing for it while the button
    // has no text of its own.
    gtk_button_set_use_underline(gtkButton, TRUE);
    gtk_container_remove(GTK_CONTAINER(gtkButton), image);
    GtkWidget* label = gtk_label_new(nullptr);
    gtk_label_set_mnemonic_widget(GTK_LABEL(label), GTK_WIDGET(gtkButton));
    gtk_widget_set_valign(label, GTK_ALIGN_BASELINE);
    gfloat xalign = 0.5f, yalign = 0.5f;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_button_get_alignment(gtkButton, &xalign, &yalign);  // wx aligns its buttons' text so
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_label_set_xalign(GTK_LABEL(label), xalign);
    gtk_label_set_yalign(GTK_LABEL(label), yalign);
    gtk_widget_show(label);
    gtk_container_add(GTK_CONTAINER(gtkButton), label);
    GtkStyleContext* style = gtk_widget_get_style_context(GTK_WIDGET(gtkButton));
    gtk_style_context_remove_class(style, "image-button");
    gtk_style_context_add_class(style, "text-button");
    return label;
}

}  // namespace

void SetButtonText(wxButton* button, const wxString& text) {
    GtkWidget* widget = button->GetHandle();
    GtkWidget* child = widget && GTK_IS_BUTTON(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    // Anything but a plain text button (a bitmap, a stock label) takes wx's way.
    const bool plain = child && !wxIsStockID(button->GetId()) && !button->GetBitmap().IsOk();
    if (plain && IsEmptyImage(child)) {
        if (text.empty()) {  // nothing to show, as a button made without text
            button->wxControl::SetLabel(text);
            return;
        }
        child = LabelInPlaceOfEmptyImage(button, child);
    }
    if (!plain || !child || !GTK_IS_LABEL(child) || !gtk_button_get_use_underline(GTK_BUTTON(widget))) {
        button->SetLabel(text);
        return;
    }
    // What GetLabel returns, and the best size recomputed.  GtkButton's own
    // copy of the text stays behind: only the setters that rebuild its label
    // (text, image, underline use) would show it again, and wx calls those
    // only with a new text or image of its own.
    button->wxControl::SetLabel(text);
    gtk_label_set_text_with_mnemonic(GTK_LABEL(child), GtkMnemonics::Of(text).utf8_str());
}

}  // namespace velkor
