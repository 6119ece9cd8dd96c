// The window's questions as GTK shows them: the toolkit's own message
// dialog, read as it appears and answered Cancel.  Its buttons keep the
// theme's size (the window's compact style is for its own controls), and the
// question names what it is about before it says why.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/Questions.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

struct ShownButton {
    std::string text;
    int height = 0;
    int needed = 0;  // the label's natural height with the button's padding and border
    int paddingTop = 0;
};

struct ShownQuestion {
    std::string text, secondaryText;
    std::vector<ShownButton> buttons;
};

void CollectButtons(GtkWidget* widget, std::vector<ShownButton>* buttons) {
    if (GTK_IS_BUTTON(widget)) {
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget));
        if (!label || !GTK_IS_LABEL(label)) return;
        GtkStyleContext* style = gtk_widget_get_style_context(widget);
        const GtkStateFlags state = gtk_style_context_get_state(style);
        GtkBorder padding, border;
        gtk_style_context_get_padding(style, state, &padding);
        gtk_style_context_get_border(style, state, &border);
        int labelHeight = 0;
        gtk_widget_get_preferred_height(label, nullptr, &labelHeight);
        buttons->push_back({gtk_label_get_text(GTK_LABEL(label)), gtk_widget_get_allocated_height(widget),
                            labelHeight + padding.top + padding.bottom + border.top + border.bottom, padding.top});
        return;
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) { CollectButtons(child, static_cast<std::vector<ShownButton>*>(data)); }, buttons);
}

// Reads each message dialog GTK maps, then answers it Cancel.
class MessageDialogWatch {
public:
    MessageDialogWatch() {
        signal_ = g_signal_lookup("map", GTK_TYPE_WIDGET);
        hook_ = g_signal_add_emission_hook(signal_, 0, &MessageDialogWatch::OnMap, this, nullptr);
    }
    ~MessageDialogWatch() { g_signal_remove_emission_hook(signal_, hook_); }
    MessageDialogWatch(const MessageDialogWatch&) = delete;
    MessageDialogWatch& operator=(const MessageDialogWatch&) = delete;

    std::vector<ShownQuestion> shown;

private:
    static gboolean OnMap(GSignalInvocationHint*, guint, const GValue* values, gpointer data) {
        GObject* widget = G_OBJECT(g_value_get_object(&values[0]));
        if (!GTK_IS_MESSAGE_DIALOG(widget)) return TRUE;
        ShownQuestion question;
        gchar* text = nullptr;
        gchar* secondary = nullptr;
        g_object_get(widget, "text", &text, "secondary-text", &secondary, nullptr);
        question.text = text ? text : "";
        question.secondaryText = secondary ? secondary : "";
        g_free(text);
        g_free(secondary);
        CollectButtons(GTK_WIDGET(widget), &question.buttons);
        static_cast<MessageDialogWatch*>(data)->shown.push_back(question);
        g_idle_add(
            [](gpointer dialog) -> gboolean {
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
                return FALSE;
            },
            widget);
        return TRUE;  // the hook stays
    }

    guint signal_ = 0;
    gulong hook_ = 0;
};

class QuestionDialogTest : public FrameTest {};

TEST_F(QuestionDialogTest, TheQuestionBeforeClosingNamesItsActionAndShowsWholeButtons) {
    PlugBoard(0, "VK0001A7", SampleBoardMemory(1));
    frame = new VelkorFrm(FrameServices{platform, &dialogs, nullptr, &backups}, nullptr);  // the toolkit's message boxes
    frame->Show();
    Activate();
    Click(ids::WxButton72);  // a change never written
    MessageDialogWatch watch;
    Click(ids::WxButton4);  // Exit asks; Cancel keeps the window
    ASSERT_EQ(watch.shown.size(), 1u) << "no question, or more than one";
    const ShownQuestion& question = watch.shown.front();
    EXPECT_EQ(question.text, kWriteBeforeClosingQuestion);
    EXPECT_EQ(question.secondaryText, kUnwrittenChangesText);
    ASSERT_EQ(question.buttons.size(), 3u);
    for (const ShownButton& button : question.buttons) {
        EXPECT_GT(button.paddingTop, 0) << button.text << ": the window's compact style reached the dialog";
        EXPECT_GE(button.height, button.needed) << button.text << " is cut";
    }
    EXPECT_TRUE(frame->IsShown());
}

}  // namespace
}  // namespace velkor::test
