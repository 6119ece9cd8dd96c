// The key tester page: strokes named with their slots, keys kept from the
// controls while the page is shown, counters, and the end of a test.
#include <wx/listbox.h>
#include <wx/notebook.h>

#include <iterator>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/dataview.h>
#endif

#include "FrameFixture.h"
#include "frame/pages/TestPage.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

constexpr unsigned kX11Escape = 1 + 8;
constexpr unsigned kX11Tab = 15 + 8;
constexpr unsigned kX11Enter = 28 + 8;
constexpr unsigned kX11A = 30 + 8;
constexpr unsigned kX11Space = 57 + 8;
constexpr unsigned kX11F1 = 59 + 8;
constexpr unsigned kX11LeftCtrl = 29 + 8;
constexpr unsigned kX11PageUp = 104 + 8;
constexpr unsigned kX11PageDown = 109 + 8;
constexpr unsigned kX11Delete = 111 + 8;
constexpr unsigned kX11PrintScreen = 99 + 8;

class TestPageTest : public FrameTest {
protected:
    // Module 3 "Encoder" with ctl+F1 on UP and F1 on DOWN; switch 17
    // "Pushbutton" with A on On, and module 1 "Encoder" with A on UP too.
    void StartWithKeys() {
        Start();
        frame->Image() = TestImage(frame->Image())
                             .ModuleFunction(1, 1)
                             .ModuleFunction(3, 1)
                             .SwitchFunction(17, 16)
                             .Byte(ConfigByte::KeySet, 0)
                             .Slot(3, ModifierBit::Ctrl, 0x3A)
                             .Slot(11, 0, 0x3A)
                             .Slot(33, 0, 0x04)
                             .Slot(1, 0, 0x04);
    }
    void ShowPage(int id) {
        auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
        notebook->SetSelection(static_cast<std::size_t>(notebook->FindPage(Find(id))));
    }
    TestPage& Tester() { return *frame->KeyTester(); }
};

TEST_F(TestPageTest, NamesEachStrokeWithTheSlotsThatSendIt) {
    StartWithKeys();
    ShowPage(ids::TestPage);
    const ConfigImage before = frame->Image();
    struct Case {
        SyntheticKey key;
        const char* shown;
    };
    const Case kCases[] = {
        {{WXK_F1, kX11F1, wxMOD_CONTROL}, "ctl+F1 \u2192 Module 3, UP/On"},
        {{WXK_F1, kX11F1}, "F1 \u2192 Module 3, DOWN/Off"},
        {{'A', kX11A}, "A \u2192 Module 1, UP/On + Switch 17, On (same key in more than one slot: a mistake?)"},
        {{'A', kX11A, wxMOD_CONTROL}, "ctl+A \u2192 not in this configuration"},
        // A key the tables have no name for is still named: by its code.
        {{WXK_PRINT, kX11PrintScreen, wxMOD_SHIFT}, "shft+unnamed key 44 \u2192 not in this configuration"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shown);
        EXPECT_FALSE(PressKey(c.key));
        EXPECT_EQ(Tester().LastStrokeText(), wxString::FromUTF8(c.shown));
        EXPECT_EQ(Status(), " " + wxString::FromUTF8(c.shown)) << "the stroke is said where results are said";
    }
    EXPECT_FALSE(PressKey({WXK_CONTROL, kX11LeftCtrl, wxMOD_CONTROL})) << "a modifier alone is no stroke";
    ASSERT_EQ(Tester().History()->GetCount(), std::size(kCases));
    EXPECT_TRUE(Tester().History()->GetString(0).EndsWith("shft+unnamed key 44 \u2192 not in this configuration"));
    EXPECT_TRUE(frame->Image() == before) << "testing writes nothing to the image";
}

TEST_F(TestPageTest, KeysThatWouldWorkControlsAreTheTestersWhileItIsShown) {
    StartWithKeys();
    ShowPage(ids::TestPage);
    const WindowState window = CaptureWindowState();
    for (const SyntheticKey& key : {SyntheticKey{' ', kX11Space}, SyntheticKey{WXK_RETURN, kX11Enter},
                                    SyntheticKey{WXK_TAB, kX11Tab}, SyntheticKey{WXK_ESCAPE, kX11Escape}})
        EXPECT_FALSE(PressKey(key)) << "key " << key.keyCode << " went on to a control";
    EXPECT_EQ(Tester().History()->GetCount(), 4u);
    EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");
}

TEST_F(TestPageTest, CountsStrokesPerInputWithTheirRate) {
    StartWithKeys();
    ShowPage(ids::TestPage);
    KeyStrokeTester::Clock::time_point now{};
    Tester().UseClock([&now] { return now; });
    for (int i = 0; i < 4; ++i) {
        now += std::chrono::milliseconds(100);
        PressKey({WXK_F1, kX11F1, wxMOD_CONTROL});
    }
    EXPECT_EQ(Tester().CounterText(3), "Mod 3: 4, 4/s");
    EXPECT_EQ(Tester().CounterText(17), "Sw 17: 0, 0/s");
    now += std::chrono::seconds(2);
    Tester().ShowCounters();
    EXPECT_EQ(Tester().CounterText(3), "Mod 3: 4, 0/s");
}

#ifdef __WXGTK__
// What a screen reader reads in a counter's cell.
std::string AccessibleCounter(wxWindow* counters, int row, int column) {
    GtkWidget* view = static_cast<wxDataViewCtrl*>(counters)->GtkGetTreeView();
    AtkObject* cell = atk_table_ref_at(ATK_TABLE(gtk_widget_get_accessible(view)), row, column);
    const std::string name = cell && atk_object_get_name(cell) ? atk_object_get_name(cell) : "";
    if (cell) g_object_unref(cell);
    return name;
}

// A screen reader finds the counters by their name, and one that walked
// them before the strokes reads each as it is shown afterwards.
TEST_F(TestPageTest, EachCounterReadsAsShown) {
    StartWithKeys();
    ShowPage(ids::TestPage);
    AtkObject* table = gtk_widget_get_accessible(static_cast<wxDataViewCtrl*>(Tester().Counters())->GtkGetTreeView());
    EXPECT_STREQ(atk_object_get_name(table), "Strokes and strokes per second of each input");
    EXPECT_EQ(AccessibleCounter(Tester().Counters(), 2, 0), "Mod 3: 0, 0/s");
    EXPECT_EQ(AccessibleCounter(Tester().Counters(), 0, 1), "Sw 17: 0, 0/s");
    for (int i = 0; i < 3; ++i) PressKey({WXK_F1, kX11F1, wxMOD_CONTROL});
    PressKey({'A', kX11A});
    EXPECT_EQ(AccessibleCounter(Tester().Counters(), 2, 0), Tester().CounterText(3).utf8_string());
    EXPECT_EQ(AccessibleCounter(Tester().Counters(), 0, 1), Tester().CounterText(17).utf8_string());
    EXPECT_TRUE(Tester().CounterText(17).StartsWith("Sw 17: 1, "));
    PressKey({WXK_DELETE, kX11Delete, wxMOD_CONTROL});
    EXPECT_EQ(AccessibleCounter(Tester().Counters(), 2, 0), "Mod 3: 0, 0/s");
    EXPECT_EQ(Status(), " List and counters cleared") << "the status said the last stroke, which is gone";
}
#endif

TEST_F(TestPageTest, WithTheFixedKeySetSaysSoInsteadOfMatching) {
    StartWithKeys();
    frame->Image().Configuration[ConfigByte::KeySet] = 1;
    ShowPage(ids::TestPage);
    EXPECT_TRUE(Tester().NoticeText().Contains("HIDMacros"));
    PressKey({WXK_F1, kX11F1, wxMOD_CONTROL});
    EXPECT_EQ(Tester().LastStrokeText(), "ctl+F1");
    EXPECT_EQ(Tester().CounterText(3), "Mod 3: 0, 0/s");
}

// Counts reach four digits in a long test; no control of the page may cover another.
TEST_F(TestPageTest, CountersHaveRoomForFourDigitsBesideTheHistory) {
    Start();
    ShowPage(ids::TestPage);
    ExpectCountersHoldTheirWidestText(Tester());
    const wxWindowList& children = Tester().GetChildren();
    for (auto a = children.begin(); a != children.end(); ++a) {
        EXPECT_TRUE(wxRect(Tester().GetClientSize()).Contains((*a)->GetRect())) << (*a)->GetName() << " sticks out";
        for (auto b = std::next(a); b != children.end(); ++b)
            EXPECT_FALSE((*a)->GetRect().Intersects((*b)->GetRect()))
                << (*a)->GetName() << " \"" << (*a)->GetLabel() << "\" overlaps " << (*b)->GetName() << " \"" << (*b)->GetLabel() << "\"";
    }
}

// The page keys are the user's way out, and to Clear, even here: the page
// says so, and they turn the pages as anywhere else.
TEST_F(TestPageTest, PageKeysLeaveThePageAndClearIt) {
    StartWithKeys();
    auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
    const int testPage = notebook->FindPage(Find(ids::TestPage));
    const int pages = static_cast<int>(notebook->GetPageCount());
    struct Case {
        const char* name;
        SyntheticKey key;
        int step;  // pages forward
    };
    const Case kCases[] = {
        {"ctl+PgUp", {WXK_PAGEUP, kX11PageUp, wxMOD_CONTROL}, -1},
        {"ctl+PgDn", {WXK_PAGEDOWN, kX11PageDown, wxMOD_CONTROL}, 1},
        {"ctl+Tab", {WXK_TAB, kX11Tab, wxMOD_CONTROL}, 1},
        {"ctl+shft+Tab", {WXK_TAB, kX11Tab, wxMOD_CONTROL | wxMOD_SHIFT}, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ShowPage(ids::TestPage);
        EXPECT_TRUE(Tester().PageKeysText().Contains("Ctrl+PageDown")) << "the page says how to leave it";
        PressKey({WXK_F1, kX11F1});
        EXPECT_FALSE(PressKey(c.key));
        EXPECT_EQ(notebook->GetSelection(), (testPage + c.step + pages) % pages);
        EXPECT_EQ(Tester().History()->GetCount(), 1u) << "no stroke of the test";
    }
    ShowPage(ids::TestPage);
    PressKey({WXK_F1, kX11F1});
    EXPECT_FALSE(PressKey({WXK_DELETE, kX11Delete, wxMOD_CONTROL}));
    EXPECT_EQ(Tester().History()->GetCount(), 0u);
    EXPECT_EQ(Tester().LastStrokeText(), "");
    EXPECT_EQ(Tester().CounterText(3), "Mod 3: 0, 0/s");
    EXPECT_EQ(notebook->GetSelection(), testPage);
    PressKey({WXK_DELETE, kX11Delete});
    EXPECT_EQ(Tester().History()->GetCount(), 1u) << "Delete alone is a stroke like any other";
}

// A slot that sends one of the page keys cannot be tried here: the page names it.
TEST_F(TestPageTest, NamesTheSlotsThatSendAPageKey) {
    StartWithKeys();
    ShowPage(ids::TestPage);
    EXPECT_FALSE(Tester().NoticeText().Contains("Not tested")) << Tester().NoticeText();
    ShowPage(ids::EncoderPage);
    frame->Image() = TestImage(frame->Image()).Slot(3, ModifierBit::Ctrl, 0x4E).Slot(33, ModifierBit::Ctrl | ModifierBit::Shift, 0x2B);
    ShowPage(ids::TestPage);
    EXPECT_EQ(Tester().NoticeText(),
              "Not tested here, as they leave or clear the page: Module 3, UP/On (ctl+PgDn), Switch 17, On (ctl+shft+Tab).");
    frame->Image().Configuration[ConfigByte::KeySet] = 1;
    ShowPage(ids::EncoderPage);
    ShowPage(ids::TestPage);
    EXPECT_TRUE(Tester().NoticeText().Contains("HIDMacros")) << "the board sends its own keys, not the slots";
}

TEST_F(TestPageTest, LeavingThePageEndsTheTest) {
    StartWithKeys();
    ShowPage(ids::TestPage);
    PressKey({WXK_F1, kX11F1});
    ShowPage(ids::EncoderPage);
    EXPECT_TRUE(PressKey({WXK_F1, kX11F1})) << "keys work as usual again";
    EXPECT_EQ(Tester().History()->GetCount(), 1u);
    ShowPage(ids::TestPage);
    EXPECT_EQ(Tester().History()->GetCount(), 0u) << "a new test starts empty";
    EXPECT_EQ(Tester().CounterText(3), "Mod 3: 0, 0/s");
}

}  // namespace
}  // namespace velkor::test
