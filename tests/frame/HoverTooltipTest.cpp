// Tooltips as a mouse user meets them: the pointer moved through the X
// server onto a control, and GTK's own tooltip window shows that control's
// text.  Controls framed by a box are the ones that once showed none.
#include <gtk/gtk.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <string>

#include "FrameFixture.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

void CollectLabelTexts(GtkWidget* widget, std::string* texts) {
    if (GTK_IS_LABEL(widget)) *texts += gtk_label_get_text(GTK_LABEL(widget));
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget), [](GtkWidget* child, gpointer data) { CollectLabelTexts(child, static_cast<std::string*>(data)); },
            texts);
}

// The text of the tooltip window on screen, empty while none is.
std::string ShownTooltip() {
    std::string text;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        const char* cssName = gtk_widget_class_get_css_name(GTK_WIDGET_GET_CLASS(window));
        if (gtk_widget_get_mapped(window) && cssName && std::string(cssName) == "tooltip") CollectLabelTexts(window, &text);
    }
    g_list_free(windows);
    return text;
}

bool WaitUntil(const std::function<bool()>& arrived) {
    const wxStopWatch clock;
    while (!arrived()) {
        if (clock.Time() > 3000) return false;  // GTK waits half a second before it shows one
        wxYield();
        wxMilliSleep(10);
    }
    return true;
}

class HoverTooltipTest : public FrameTest {
protected:
    void SetUp() override {
        Start();
        frame->Raise();
        WaitUntil([this] { return frame->IsShownOnScreen() && frame->SlotButton(1)->IsShownOnScreen(); });
    }

    // Moves the pointer off the window, then onto the middle of control in
    // two small steps, as a hand does; the tooltip shown then, or "".  A
    // second try, as a hand that moves again: right after a window of an
    // earlier case went, GTK may let the first approach pass unasked.
    std::string HoverOver(wxWindow* control) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            simulator.MouseMove(frame->GetScreenRect().GetBottomRight() + wxPoint(20, 20));
            WaitUntil([] { return ShownTooltip().empty(); });
            const wxRect rect = control->GetScreenRect();
            const wxPoint middle(rect.x + rect.width / 2, rect.y + rect.height / 2);
            simulator.MouseMove(middle);
            wxYield();
            simulator.MouseMove(middle + wxPoint(2, 1));
            if (WaitUntil([] { return !ShownTooltip().empty(); })) break;
        }
        return ShownTooltip();
    }

    wxUIActionSimulator simulator;
};

TEST_F(HoverTooltipTest, EachControlUnderThePointerShowsItsOwnTooltip) {
    struct Case {
        const char* what;
        std::function<wxWindow*(VelkorFrm&)> control;
    };
    const Case cases[] = {
        {"a command in its box (Read)", [](VelkorFrm& f) { return f.FindWindow(ids::WxButton3); }},
        {"the next command in the same box (Write)", [](VelkorFrm& f) { return f.FindWindow(ids::WxButton1); }},
        {"the board list in its box", [](VelkorFrm& f) { return f.FindWindow(ids::Selection); }},
        {"a slot in its column's box", [](VelkorFrm& f) { return static_cast<wxWindow*>(f.SlotButton(1)); }},
        {"a button outside any box (the key set)", [](VelkorFrm& f) { return f.FindWindow(ids::WxButton71); }},
    };
    for (const Case& c : cases) {
        wxWindow* control = c.control(*frame);
        ASSERT_NE(control, nullptr) << c.what;
        ASSERT_FALSE(control->GetToolTipText().empty()) << c.what;
        EXPECT_EQ(HoverOver(control), control->GetToolTipText().utf8_string()) << c.what;
    }
}

// From one framed control straight to the next: the tooltip follows.
TEST_F(HoverTooltipTest, MovingOnWithinABoxShowsTheNextControlsTooltip) {
    wxWindow* read = frame->FindWindow(ids::WxButton3);
    wxWindow* write = frame->FindWindow(ids::WxButton1);
    ASSERT_EQ(HoverOver(read), read->GetToolTipText().utf8_string());
    const wxRect rect = write->GetScreenRect();
    simulator.MouseMove(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    EXPECT_TRUE(WaitUntil([&] { return ShownTooltip() == write->GetToolTipText().utf8_string(); }))
        << "still shown: " << ShownTooltip();
}

}  // namespace
}  // namespace velkor::test
