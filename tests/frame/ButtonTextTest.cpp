// A button's text changed in place must look and measure as a button made
// with that text: what it reports, what it shows, and the size it needs.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <memory>

#include "frame/ButtonText.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace velkor {
namespace {

// What the toolkit draws: the text of the button's label and whether the
// theme styles it as a text button (empty when it has no label).
std::string ShownText(wxButton* button) {
#ifdef __WXGTK__
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(button->GetHandle()));
    if (!GTK_IS_LABEL(child)) return "";
    const bool textStyle = gtk_style_context_has_class(gtk_widget_get_style_context(button->GetHandle()), "text-button");
    return gtk_label_get_text(GTK_LABEL(child)) + std::string(textStyle ? "" : " (not styled as text)");
#else
    return button->GetLabelText().utf8_string();
#endif
}

TEST(ButtonTextTest, ShowsAndMeasuresAsAButtonMadeWithTheText) {
    const auto frame = std::unique_ptr<wxFrame, void (*)(wxFrame*)>(new wxFrame(nullptr, wxID_ANY, "buttons"),
                                                                    [](wxFrame* f) { f->Destroy(); });
    // A slot is made empty, and painted when armed before it has had a text.
    struct Start {
        const char* name;
        bool painted;
    };
    const Start starts[] = {{"made without text", false}, {"made without text, then painted", true}};
    const wxString texts[] = {"", "A", "ctl+shft+alt+F12", "Use My Own Keys -->", "", "Num+", "a && b", "x_y"};
    for (const Start& start : starts) {
        auto* changed = new wxButton(frame.get(), wxID_ANY, "", wxPoint(0, 0), wxSize(120, 23));
        if (start.painted) changed->SetBackgroundColour(*wxRED);
        for (const wxString& text : texts) {
            SetButtonText(changed, text);
            const std::unique_ptr<wxButton, void (*)(wxButton*)> made(
                new wxButton(frame.get(), wxID_ANY, text, wxPoint(0, 30), wxSize(120, 23)), [](wxButton* b) { b->Destroy(); });
            if (start.painted) made->SetBackgroundColour(*wxRED);
            EXPECT_EQ(changed->GetLabel(), text) << start.name;
            EXPECT_EQ(changed->GetLabelText(), made->GetLabelText()) << start.name << ": " << text;
            EXPECT_EQ(ShownText(changed), ShownText(made.get())) << start.name << ": " << text;
            EXPECT_EQ(changed->GetBestSize(), made->GetBestSize()) << start.name << ": " << text;
        }
        changed->Destroy();
    }
}

}  // namespace
}  // namespace velkor
