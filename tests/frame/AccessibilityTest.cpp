// What a screen reader hears: every control named by its meaning (read back
// through the toolkit's accessibility objects), the armed slot's state, and
// the status line's text.
#include <wx/dialog.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "FrameFixture.h"
#include "frame/Accessibility.h"
#include "frame/VelkorIds.h"
#include "frame/layout/WindowLayout.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace velkor::test {
namespace {

using DeviceId = SimulatedPlatform::DeviceId;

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
        {ModuleFunctionChoice(*frame, 3), "Module 3 function"},
        {RatioChoice(*frame, 3), "Module 3 ratio"},
        {SwitchFunctionChoice(*frame, 21), "Switch 21 function"},
        {Find(ids::WxEdit1), "Key-stroke length in milliseconds, 1 to 250"},
        {Find(ids::WxEdit2), "Space between key strokes in milliseconds, 1 to 250"},
        {Find(ids::WxButton1), "Write"},
        {Find(ids::WxButton3), "Read"},
        {Find(ids::WxButton72), "Overrun"},
        {Find(ids::Selection), "Encoder board"},
        {Find(ids::WxButton71), "Use HidMacros (own keys in use)"},  // what a click does, and the set in use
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

// Overrun is a toggle, pressed while on; the key-set button says what its
// click does and which set is in use.
TEST_F(AccessibilityTest, OverrunAndKeySetSayTheirState) {
    PlugBoard(0, "VK1", TestImage());
    Start();
    wxWindow* overrun = Find(ids::WxButton72);
    wxWindow* keySet = Find(ids::WxButton71);
    struct Step {
        int click;  // 0: the state after the read
        bool overrunOn;
        const char* keySetName;
    };
    const Step kSteps[] = {
        {0, false, "Use HidMacros (own keys in use)"},
        {ids::WxButton72, true, "Use HidMacros (own keys in use)"},
        {ids::WxButton71, true, "Use My Own Keys (HidMacros keys in use)"},
        {ids::WxButton72, false, "Use My Own Keys (HidMacros keys in use)"},
        {ids::WxButton71, false, "Use HidMacros (own keys in use)"},
    };
    for (const Step& step : kSteps) {
        if (step.click) Click(step.click);
        SCOPED_TRACE(Status().utf8_string());
        EXPECT_EQ(ShownText(ids::WxButton72), step.overrunOn ? "ON" : "OFF");
        EXPECT_EQ(AccessiblePressed(overrun), step.overrunOn);
        EXPECT_EQ(NameOf(keySet), step.keySetName);
    }
}

// A field that holds what it cannot take is an invalid entry until it holds
// a value again, and the status line then says the value.
TEST_F(AccessibilityTest, ATimingFieldIsAnInvalidEntryWhileItIsRefused) {
    PlugBoard(0, "VK1", SampleBoardMemory(1));
    Start();
    struct Step {
        int field;
        const char* typed;
        bool invalid;
        const char* status;
    };
    const Step kSteps[] = {
        {ids::WxEdit1, "0", true, " Length must be 1 to 250 ms"},
        {ids::WxEdit1, "", true, " Length must be 1 to 250 ms"},
        {ids::WxEdit1, "20", false, " Length 20 ms"},
        {ids::WxEdit2, "300", true, " Space must be 1 to 250 ms"},
        {ids::WxEdit2, "7", false, " Space 7 ms"},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.typed);
        TypeInto(step.field, step.typed);
        EXPECT_EQ(AccessibleInvalid(Find(step.field)), step.invalid);
        EXPECT_EQ(Status(), step.status);
    }
    // A valid value typed while the status says something else leaves it.
    Click(ids::WxButton72);
    TypeInto(ids::WxEdit1, "30");
    EXPECT_EQ(Status(), " Overrun enabled");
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

// Runs the event loop until something was announced, or for longer than
// any announcement waits.
void WaitForAnnouncement(const std::vector<std::string>& heard) {
    const wxStopWatch clock;
    while (heard.empty() && clock.Time() < 5000) {
        wxYield();
        wxMilliSleep(5);
    }
}

// The names a screen reader is told of, by the control that tells them.
struct ToldNames {
    std::map<AtkObject*, int> told;
    gulong hook = 0;
    ToldNames() {
        const guint signal = g_signal_lookup("property-change", ATK_TYPE_OBJECT);
        hook = g_signal_add_emission_hook(
            signal, g_quark_from_static_string("accessible-name"),
            +[](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
                ++static_cast<ToldNames*>(data)->told[ATK_OBJECT(g_value_get_object(&values[0]))];
                return TRUE;
            },
            this, nullptr);
    }
    ~ToldNames() { g_signal_remove_emission_hook(g_signal_lookup("property-change", ATK_TYPE_OBJECT), hook); }
    int Of(wxWindow* control) { return told[gtk_widget_get_accessible(control->GetHandle())]; }
};

// A Read that changes every function and slot: each slot tells its new
// name once; a choice keeps its name while its selection changes, and
// tells none.
TEST_F(AccessibilityTest, OnlyNamesThatChangedAreTold) {
    PlugBoard(0, "VK1", TestImage().EveryModule(1).EverySwitch(16));
    Start();
    frame->BuildAllPages();
    std::vector<wxWindow*> slots, choices;
    for (int slot = 1; slot <= kSlotCount; ++slot) slots.push_back(frame->SlotButton(slot));
    for (int m = 1; m <= kModuleCount; ++m) choices.push_back(ModuleFunctionChoice(*frame, m));
    for (int sw = kFirstSwitch; sw <= kLastSwitch; ++sw) choices.push_back(SwitchFunctionChoice(*frame, sw));
    for (wxWindow* control : slots) gtk_widget_get_accessible(control->GetHandle());  // as a screen reader walks them
    for (wxWindow* control : choices) gtk_widget_get_accessible(control->GetHandle());

    ToldNames names;
    ReadBoardHolding(TestImage().EveryModule(2).EverySwitch(32).Keys(1));
    for (wxWindow* choice : choices) EXPECT_EQ(names.Of(choice), 0) << choice->GetName();
    for (wxWindow* slot : slots) EXPECT_EQ(names.Of(slot), 1) << slot->GetName();
}

// A result that follows a burst of accessible events is announced once a
// screen reader had the time to take them in (it drops what arrives while
// more than about a hundred wait); after a single change, at once.
TEST_F(AccessibilityTest, AResultAfterManyChangesIsAnnouncedAfterThem) {
    PlugBoard(0, "VK1", TestImage().EveryModule(1).EverySwitch(16));
    Start();
    frame->BuildAllPages();
    for (int slot = 1; slot <= kSlotCount; ++slot) gtk_widget_get_accessible(frame->SlotButton(slot)->GetHandle());
    std::vector<std::string> heard;
    const guint signal = g_signal_lookup("state-change", ATK_TYPE_OBJECT);
    const gulong hook = g_signal_add_emission_hook(
        signal, g_quark_from_static_string("showing"),
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
            auto* object = ATK_OBJECT(g_value_get_object(&values[0]));
            if (atk_object_get_role(object) == ATK_ROLE_NOTIFICATION && g_value_get_boolean(&values[2]))
                static_cast<std::vector<std::string>*>(data)->emplace_back(atk_object_get_name(object));
            return TRUE;
        },
        &heard, nullptr);

    ReadBoardHolding(TestImage().EveryModule(2).EverySwitch(32).Keys(1));
    EXPECT_EQ(heard, std::vector<std::string>{}) << "announced amid the changes";
    WaitForAnnouncement(heard);
    EXPECT_EQ(heard, std::vector<std::string>{"Configuration upload complete"});

    wxMilliSleep(200);  // the burst is over
    heard.clear();
    Click(ids::WxButton72);
    EXPECT_EQ(heard, std::vector<std::string>{Status().Strip(wxString::both).utf8_string()}) << "a single change waits for nothing";
    g_signal_remove_emission_hook(signal, hook);
}

// A page is named by its tab: a panel of the tab's own name, the tab's one
// child, makes a screen reader take the tab for mere layout and say nothing.
TEST_F(AccessibilityTest, APageTabIsNotNamedTwice) {
    Start();
    frame->BuildAllPages();
    AtkObject* tabs = gtk_widget_get_accessible(Find(ids::Notebook)->GetHandle());
    ASSERT_EQ(atk_object_get_n_accessible_children(tabs), 5);
    for (int i = 0; i < 5; ++i) {
        AtkObject* tab = atk_object_ref_accessible_child(tabs, i);
        AtkObject* panel = atk_object_ref_accessible_child(tab, 0);
        ASSERT_TRUE(panel);
        EXPECT_STRNE(atk_object_get_name(tab), "");
        EXPECT_STRNE(atk_object_get_name(panel) ? atk_object_get_name(panel) : "", atk_object_get_name(tab));
        g_object_unref(panel);
        g_object_unref(tab);
    }
}

// What a screen reader reads for a control when a text is related to it.
std::vector<std::string> RelatedTexts(AtkObject* accessible, AtkRelationType type) {
    std::vector<std::string> texts;
    AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
    if (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type)) {
        GPtrArray* targets = atk_relation_get_target(relation);
        for (guint i = 0; i < targets->len; ++i) {
            const char* name = atk_object_get_name(ATK_OBJECT(g_ptr_array_index(targets, i)));
            texts.emplace_back(name ? name : "");
        }
    }
    g_object_unref(relations);
    return texts;
}

// Every control is read by its own name: no text made before it (a column
// heading, the firmware version) is related to it as its label, nor to a
// dialog opened later.
TEST_F(AccessibilityTest, NoTextIsTheLabelOfAControlOrADialog) {
    PlugBoard(0, "VK1", SampleBoardMemory(1));
    Start();
    frame->BuildAllPages();
    auto* dialog = new wxDialog(frame, wxID_ANY, "Later");  // made after every text of the window
    std::vector<wxWindow*> windows{frame, dialog};
    for (std::size_t i = 0; i < windows.size(); ++i)
        for (wxWindow* child : windows[i]->GetChildren())
            if (std::find(windows.begin(), windows.end(), child) == windows.end()) windows.push_back(child);
    ASSERT_GT(windows.size(), 100u);  // every page was built and walked
    for (wxWindow* window : windows) {
        AtkObject* accessible = gtk_widget_get_accessible(window->GetHandle());
        EXPECT_EQ(RelatedTexts(accessible, ATK_RELATION_LABELLED_BY), std::vector<std::string>{})
            << window->GetName() << " \"" << window->GetLabel() << "\"";
        EXPECT_EQ(RelatedTexts(accessible, ATK_RELATION_LABEL_FOR), std::vector<std::string>{})
            << window->GetName() << " \"" << window->GetLabel() << "\"";
    }
    dialog->Destroy();
}

// Each new status text, a Test page stroke's too, appears as a notification,
// which a screen reader speaks wherever the focus is.
TEST_F(AccessibilityTest, EachResultIsAnnouncedAsANotification) {
    const DeviceId board =
        PlugBoard(0, "VK1", TestImage().ModuleFunction(3, 1).Slot(3, ModifierBit::Ctrl, 0x3A).Slot(11, 0, 0x3B).Byte(ConfigByte::Length, 20));
    Start();
    std::vector<std::string> heard;
    const guint signal = g_signal_lookup("state-change", ATK_TYPE_OBJECT);
    const gulong hook = g_signal_add_emission_hook(
        signal, g_quark_from_static_string("showing"),
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
            auto* object = ATK_OBJECT(g_value_get_object(&values[0]));
            if (atk_object_get_role(object) == ATK_ROLE_NOTIFICATION && g_value_get_boolean(&values[2]))
                static_cast<std::vector<std::string>*>(data)->emplace_back(atk_object_get_name(object));
            return TRUE;
        },
        &heard, nullptr);
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* said;
    };
    const Step kSteps[] = {
        {"read", [&] { Click(ids::WxButton3); }, "Configuration upload complete"},
        {"write", [&] { Click(ids::WxButton1); }, "Configuration download complete"},
        {"refresh", [&] { Click(ids::WxButton5); }, "1 device present"},
        {"refused value", [&] { TypeInto(ids::WxEdit1, "300"); }, "Length must be 1 to 250 ms"},
        {"corrected", [&] { TypeInto(ids::WxEdit1, "25"); }, "Length 25 ms"},
        {"test page shown", [&] { ShowPage(3); },
         "Test page: every key is a test stroke; Ctrl+PageUp or Ctrl+PageDown leaves"},
        {"test page stroke", [&] { PressKey({WXK_F1, 59 + 8, wxMOD_CONTROL}); }, "ctl+F1 \u2192 Module 3, UP/On"},  // F1's evdev code + 8
        {"test page cleared", [&] { PressKey({WXK_DELETE, 111 + 8, wxMOD_CONTROL}); }, "List and counters cleared"},
        {"failed write", [&] {
             ShowPage(0);
             platform.RefuseReadBack(board);
             Click(ids::WxButton1);
         }, "Configuration download failed: Read-back refused: reports 1, 3, 4, 5, 6 (Broken pipe)"},
    };
    for (const Step& step : kSteps) {
        heard.clear();
        step.act();
        WaitForAnnouncement(heard);  // a page shown is a burst of changes to wait for
        EXPECT_EQ(heard, std::vector<std::string>{step.said}) << step.name;
    }
    g_signal_remove_emission_hook(signal, hook);
}
#endif

}  // namespace
}  // namespace velkor::test
