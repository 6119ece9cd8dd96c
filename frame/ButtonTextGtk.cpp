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

}  // namespace

void SetButtonText(wxButton* button, const wxString& text) {
    GtkWidget* widget = button->GetHandle();
    GtkWidget* child = widget && GTK_IS_BUTTON(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    // Anything but a plain text button (an image, a stock label) takes wx's way.
    if (!child || !GTK_IS_LABEL(child) || !gtk_button_get_use_underline(GTK_BUTTON(widget)) ||
        wxIsStockID(button->GetId()) || button->GetBitmap().IsOk()) {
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
