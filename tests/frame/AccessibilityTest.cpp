// What a screen reader hears: every control named by its meaning (read back
// through the toolkit's accessibility objects), the armed slot's state, and
// the status line's text.
#include <wx/statusbr.h>

#include <set>
#include <string>

#include "FrameFixture.h"
#include "frame/Accessibility.h"
#include "frame/VelkorIds.h"
#include "frame/WindowLayout.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace velkor::test {
namespace {

class AccessibilityTest : public FrameTest {
protected:
    std::string NameOf(wxWindow* control) const { return AccessibleName(control).utf8_string(); }
};

TEST_F(AccessibilityTest, EveryControlIsNamedByItsMeaning) {
    PlugBoard(0, "VK1",
              TestImage().ModuleFunction(3, 2).SwitchFunction(21, 32).Slot(3, ModifierBit::Ctrl, 0x3A));  // module 3's first UP: ctl+F1
    Start();

    const std::pair<wxWindow*, const char*> kNames[] = {
        {frame->SlotButton(3), "Module 3, UP/On: ctl+F1"},
        {frame->SlotButton(11), "Module 3, DOWN/Off: (empty)"},
        {frame->SlotButton(19), "Module 3, second UP/On: (empty)"},
        {frame->SlotButton(SwitchOffSlot(21)), "Switch 21, Off: (empty)"},
        {frame->SlotButton(SwitchOnSlot(30)), "Switch 30, On: (empty)"},
        {frame->ModuleFunctionChoice(3), "Module 3 function"},
        {frame->RatioChoice(3), "Module 3 ratio"},
        {frame->SwitchFunctionChoice(21), "Switch 21 function"},
        {Find(ids::WxEdit1), "Key-stroke length in milliseconds, 1 to 250"},
        {Find(ids::WxEdit2), "Space between key strokes in milliseconds, 1 to 250"},
        {Find(ids::WxButton1), "Write"},
        {Find(ids::WxButton3), "Read"},
        {Find(ids::WxButton72), "Overrun"},
        {Find(ids::Selection), "Encoder board"},
        {Find(ids::WxButton71), "Use HidMacros -->"},  // the label it shows after a read
    };
    for (const auto& [control, name] : kNames) EXPECT_EQ(NameOf(control), name) << control->GetName();

    // Every control a user can operate has a name of its own.
    std::set<std::string> names;
    for (const layout::Control& c : layout::Controls()) {
        if (c.kind != layout::Kind::Button && c.kind != layout::Kind::Choice && c.kind != layout::Kind::TextField) continue;
        const std::string name = NameOf(Find(c.id));
        EXPECT_FALSE(name.empty()) << c.name;
        EXPECT_TRUE(names.insert(name).second) << c.name << " shares its name \"" << name << "\"";
    }
}

TEST_F(AccessibilityTest, ArmedSlotIsPressedAndSaysItWaitsForAKey) {
    Start();
    wxWindow* slot = frame->SlotButton(45);
    EXPECT_FALSE(AccessiblePressed(slot));
    Click(frame->SlotButton(45));
    EXPECT_TRUE(AccessiblePressed(slot));
    EXPECT_EQ(NameOf(slot), "Switch 21, Off: press a key\u2026");
    Click(frame->SlotButton(45));
    EXPECT_FALSE(AccessiblePressed(slot));
    EXPECT_EQ(NameOf(slot), "Switch 21, Off: (empty)");
}

TEST_F(AccessibilityTest, StatusLineReadsEachNewText) {
    PlugBoard(0, "VK1");
    Start();
    auto* statusLine = frame->GetStatusBar();
    for (int id : {ids::WxButton72, ids::WxButton71, ids::WxButton5}) {
        Click(id);
        EXPECT_EQ(AccessibleName(statusLine), Status().Strip(wxString::both)) << Find(id)->GetName();
    }
}

#ifdef __WXGTK__
// GTK makes a control's accessible object when a screen reader first asks
// for it: it then carries what the window said of the control before, and
// announces what the window says afterwards.
TEST_F(AccessibilityTest, ObjectsMadeOnAScreenReadersAskCarryAndAnnounceWhatIsSaid) {
    PlugBoard(0, "VK1");
    Start();
    AtkObject* statusLine = gtk_widget_get_accessible(frame->GetStatusBar()->GetHandle());
    AtkObject* slot = gtk_widget_get_accessible(frame->SlotButton(3)->GetHandle());
    EXPECT_EQ(atk_object_get_role(statusLine), ATK_ROLE_STATUSBAR);
    EXPECT_EQ(atk_object_get_role(slot), ATK_ROLE_TOGGLE_BUTTON);
    EXPECT_STREQ(atk_object_get_name(slot), "Module 3, UP/On: (empty)");

    std::vector<std::string> announced;
    const auto hear = +[](AtkObject* object, GParamSpec*, std::vector<std::string>* heard) {
        heard->emplace_back(atk_object_get_name(object));
    };
    const gulong handler = g_signal_connect(statusLine, "notify::accessible-name", G_CALLBACK(hear), &announced);
    Click(ids::WxButton72);
    g_signal_handler_disconnect(statusLine, handler);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), Status().Strip(wxString::both).utf8_string());
}
#endif

}  // namespace
}  // namespace velkor::test
