// The window as the desktop draws it: every text reads on its background in
// the theme the test runs under (GTK_THEME), measured on the rendered pixels,
// and a larger desktop font grows the window with nothing cut.
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/CompactStyle.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "frame/layout/WindowLayout.h"

namespace velkor::test {
namespace {

struct Pixel {
    int red, green, blue;
    bool operator<(const Pixel& o) const { return std::tie(red, green, blue) < std::tie(o.red, o.green, o.blue); }
    bool operator==(const Pixel& o) const { return std::tie(red, green, blue) == std::tie(o.red, o.green, o.blue); }
};

double Luminance(const Pixel& p) {
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p.red) + 0.7152 * linear(p.green) + 0.0722 * linear(p.blue);
}

double Contrast(const Pixel& a, const Pixel& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the screen shows, read back from the X server.
class Screenshot {
public:
    Screenshot() {
        GdkWindow* root = gdk_get_default_root_window();
        pixbuf_ = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    }
    ~Screenshot() {
        if (pixbuf_) g_object_unref(pixbuf_);
    }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    Pixel At(int x, int y) const {
        const guchar* p = gdk_pixbuf_get_pixels(pixbuf_) + y * gdk_pixbuf_get_rowstride(pixbuf_) + x * gdk_pixbuf_get_n_channels(pixbuf_);
        return {p[0], p[1], p[2]};
    }

    // The text pixels of a region: those that stand out from its commonest
    // colour by at least a contrast of 3, leaving out rows and columns that
    // are mostly such pixels (borders and frame lines, not text).
    int ReadableTextPixels(wxRect region) const {
        region.Intersect(wxRect(0, 0, gdk_pixbuf_get_width(pixbuf_), gdk_pixbuf_get_height(pixbuf_)));
        std::map<Pixel, int> counts;
        for (int y = region.GetTop(); y <= region.GetBottom(); ++y)
            for (int x = region.GetLeft(); x <= region.GetRight(); ++x) ++counts[At(x, y)];
        if (counts.empty()) return 0;
        const Pixel background =
            std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
        const auto ink = [&](int x, int y) { return Contrast(At(x, y), background) >= 3.0; };
        std::vector<int> rowInk(static_cast<std::size_t>(region.height)), columnInk(static_cast<std::size_t>(region.width));
        for (int y = 0; y < region.height; ++y)
            for (int x = 0; x < region.width; ++x)
                if (ink(region.x + x, region.y + y)) ++rowInk[static_cast<std::size_t>(y)], ++columnInk[static_cast<std::size_t>(x)];
        int text = 0;
        for (int y = 0; y < region.height; ++y)
            for (int x = 0; x < region.width; ++x)
                if (ink(region.x + x, region.y + y) && rowInk[static_cast<std::size_t>(y)] * 2 < region.width &&
                    columnInk[static_cast<std::size_t>(x)] * 2 < region.height)
                    ++text;
        return text;
    }

private:
    GdkPixbuf* pixbuf_ = nullptr;
};

// Where a control's text is drawn, on the screen: a box's title runs along
// its top edge; a button's and a text's fill the control.
wxRect TextRegion(wxWindow* control) {
    wxRect rect = control->GetScreenRect();
    if (wxDynamicCast(control, wxStaticBox)) {
        const wxSize text = control->GetTextExtent(control->GetLabel());
        return wxRect(rect.x + 2, rect.y, std::min(rect.width - 4, text.x + 16), text.y + 2);
    }
    return rect.Deflate(3);
}

class LookTest : public FrameTest {
protected:
    void ShowAndSettle() {
        frame->Raise();
        wxStopWatch clock;
        while (clock.Time() < 400) {
            frame->Update();
            wxYield();
            wxMilliSleep(20);
        }
    }

    // Every text of the shown page and of the frame reads on its background.
    void ExpectEveryTextReadable(const char* what) {
        ShowAndSettle();
        const Screenshot shot;
        auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
        for (const layout::Control& c : layout::Controls()) {
            wxWindow* control = Find(c.id);
            if (!control || !control->IsShownOnScreen()) continue;
            const bool onShownPage = c.parent == layout::Parent::Frame ||
                                     notebook->GetCurrentPage() == control->GetParent();
            // Disabled controls are drawn faded on purpose.
            const bool hasText = control->IsEnabled() && (c.kind == layout::Kind::Box || c.kind == layout::Kind::Label || c.kind == layout::Kind::Button) &&
                                 !control->GetLabel().Strip(wxString::both).empty();
            if (!onShownPage || !hasText) continue;
            EXPECT_GE(shot.ReadableTextPixels(TextRegion(control)), 6)
                << what << ": \"" << control->GetLabel() << "\" (" << c.name << " " << c.id << ") does not read on its background";
        }
    }

    void ExpectEveryPageReadable() {
        auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) {
            ShowPage(static_cast<int>(page));
            ExpectEveryTextReadable(notebook->GetPageText(page).utf8_str());
        }
    }

    void ReadSampleBoard() {
        PlugBoard(0, "VK1", SampleBoardMemory(1));
        Start();
        SetThemedBackground(frame, ColourOf(layout::kWindowColour));  // as the program does
    }
};

TEST_F(LookTest, EveryTextReadsOnItsBackground) {
    ReadSampleBoard();
    ExpectEveryPageReadable();
    ShowPage(0);
    Click(frame->SlotButton(1));  // an armed slot: pale red with its cue
    ExpectEveryTextReadable("armed slot");
    Click(ids::WxButton71);  // the yellow HIDMacros look
    ExpectEveryTextReadable("HIDMacros key set");
}

// The window's own light colours only in a light theme: in a dark one (told
// by the theme's window colour) the frame, tab strip, pages and idle slots
// keep the theme's, so that they match its dark controls.  The HIDMacros
// yellow stays, with dark text, in every theme.
TEST_F(LookTest, LightColoursOnlyInLightThemesAndTheKeySetYellowEverywhere) {
    ReadSampleBoard();
    frame->BuildAllPages();
    const bool dark = ThemeIsDark();
    const wxColour themeWindow = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    EXPECT_EQ(dark, themeWindow.GetLuminance() < wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT).GetLuminance());
    const std::pair<wxWindow*, layout::Rgb> fixed[] = {
        {frame, layout::kWindowColour},
        {Find(ids::Notebook), layout::kNotebookColour},
        {Find(ids::EncoderPage), layout::kPageColour},
        {Find(ids::TestPage), layout::kPageColour},
    };
    for (const auto& [window, colour] : fixed) {
        SCOPED_TRACE(window->GetName().utf8_string());
        EXPECT_EQ(window->GetBackgroundColour() == ColourOf(colour), !dark);
    }
    Click(frame->SlotButton(1));
    Click(frame->SlotButton(1));  // armed and disarmed: idle again, as the theme wants it
    EXPECT_EQ(frame->SlotButton(1)->GetBackgroundColour() == ColourOf(layout::kIdleSlotColour), !dark);
    if (frame->Image().Configuration[ConfigByte::KeySet] == 0) Click(ids::WxButton71);
    EXPECT_EQ(Find(ids::WxButton71)->GetBackgroundColour(), ColourOf(layout::kHidMacrosColour));
    EXPECT_EQ(Find(ids::WxButton71)->GetForegroundColour(), *wxBLACK);
}

// A slot whose stroke may not reach the program shows its mark beside its
// label: the sign's own outline or fill stands out from the button in every
// theme, and the label still reads.
TEST_F(LookTest, AFindingsMarkReadsOnTheSlotInEveryTheme) {
    PlugBoard(0, "VK1", TestImage().ModuleFunction(1, 1).Slot(1, ModifierBit::Alt, 0x3D).Slot(9, 0, 0x04));  // alt+F4
    Start();
    ShowPage(0);
    ExpectEveryTextReadable("a marked slot");
    const Screenshot shot;
    const wxRect rect = frame->SlotButton(1)->GetScreenRect();
    std::map<Pixel, int> counts;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) ++counts[shot.At(x, y)];
    const Pixel background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    const Pixel fill{255, 212, 0}, outline{0, 0, 0};
    EXPECT_GE(counts[fill], 20) << "the sign's fill is drawn";
    EXPECT_GE(counts[outline], 20) << "the sign's outline is drawn";
    EXPECT_GE(std::max(Contrast(fill, background), Contrast(outline, background)), 3.0);
    // Beside the sign, the label is drawn as before.
    int labelInk = 0;
    for (const auto& [pixel, count] : counts)
        if (!(pixel == fill) && !(pixel == outline) && Contrast(pixel, background) >= 3.0) labelInk += count;
    EXPECT_GE(labelInk, 20) << "the label beside the mark";
    // The slot without a finding has none.
    const wxRect plain = frame->SlotButton(9)->GetScreenRect();
    int fillPixels = 0;
    for (int y = plain.GetTop(); y <= plain.GetBottom(); ++y)
        for (int x = plain.GetLeft(); x <= plain.GetRight(); ++x) fillPixels += shot.At(x, y) == fill;
    EXPECT_EQ(fillPixels, 0);
}

// What the user sees of the counters on coming back to the Test page is a
// fresh test, drawn as on the page's first showing, not the texts of the last.
TEST_F(LookTest, ComingBackToTheTestPageDrawsFreshCounters) {
    ReadSampleBoard();
    auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
    const int testPage = notebook->FindPage(Find(ids::TestPage));
    TestPage& tester = *frame->KeyTester();
    const auto drawnCounters = [&] {
        ShowAndSettle();
        const Screenshot shot;
        std::vector<Pixel> pixels;
        const wxRect rect = tester.Counters()->GetScreenRect();
        for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
            for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) pixels.push_back(shot.At(x, y));
        return pixels;
    };
    ShowPage(testPage);
    const std::vector<Pixel> fresh = drawnCounters();
    // Module 1's UP slot sends A, pressed until its count has three digits.
    const SyntheticKey up{'A', 30 + 8};  // X keycode: evdev code + 8
    frame->Image().UsageID[0] = 0x04;
    frame->Image().Modifier[0] = 0;
    for (int i = 0; i < 120; ++i) PressKey(up);
    ASSERT_TRUE(tester.CounterText(1).StartsWith("Mod 1: 120,"));
    ASSERT_TRUE(drawnCounters() != fresh) << "the strokes are drawn";
    ShowPage(0);
    ShowPage(testPage);
    EXPECT_TRUE(drawnCounters() == fresh) << "the last test's counters are still drawn";
}

class DesktopFont {
public:
    explicit DesktopFont(const char* font) {
        GtkSettings* settings = gtk_settings_get_default();
        g_object_get(settings, "gtk-font-name", &previous_, nullptr);
        g_object_set(settings, "gtk-font-name", font, nullptr);
        ApplyCompactStyle();
    }
    ~DesktopFont() {
        g_object_set(gtk_settings_get_default(), "gtk-font-name", previous_, nullptr);
        g_free(previous_);
        ApplyCompactStyle();
    }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    gchar* previous_ = nullptr;
};

// How far each button and choice falls short of the width its text asks for.
std::map<int, int> Shortfalls(VelkorFrm& frame) {
    frame.BuildAllPages();
    std::map<int, int> shortfalls;
    for (const layout::Control& c : layout::Controls())
        if (c.kind == layout::Kind::Button || c.kind == layout::Kind::Choice) {
            const wxWindow* control = frame.FindWindow(c.id);
            shortfalls[c.id] = control->GetBestSize().x - control->GetSize().x;
        }
    return shortfalls;
}

TEST_F(LookTest, LargerDesktopFontGrowsTheWindowWithNothingCut) {
    ReadSampleBoard();
    const wxSize usualSize = frame->GetSize();
    const std::map<int, int> usualShortfalls = Shortfalls(*frame);
    DiscardFrame();

    const DesktopFont font("Sans 14");
    ReadSampleBoard();
    EXPECT_GT(frame->GetSize().x, usualSize.x * 3 / 2 - 2) << "14 points on a 9-point layout";
    EXPECT_GT(frame->GetSize().y, usualSize.y * 3 / 2 - 2);

    const std::map<int, int> shortfalls = Shortfalls(*frame);
    for (const layout::Control& c : layout::Controls()) {
        wxWindow* control = Find(c.id);
        if (!control || c.kind == layout::Kind::StatusBar || c.kind == layout::Kind::Page) continue;
        const wxRect inParent(control->GetPosition(), control->GetSize());
        EXPECT_TRUE(wxRect(control->GetParent()->GetClientSize()).Contains(inParent)) << c.name << " " << c.id << " sticks out";
        // The text grows by the layout's factor; a control may lack no more
        // room for it than it lacked at the usual size, grown alike.
        if (shortfalls.count(c.id)) {
            EXPECT_LE(shortfalls.at(c.id), std::max(2, usualShortfalls.at(c.id) * 14 / 9 + 2)) << c.name << " " << c.id << " cuts its text";
        }
    }
    // The key tester places its own controls; they grow alike.
    wxWindow* tester = Find(ids::TestPage);
    ExpectCountersHoldTheirWidestText(*frame->KeyTester());
    for (wxWindow* child : tester->GetChildren()) {
        EXPECT_TRUE(wxRect(tester->GetClientSize()).Contains(child->GetRect())) << child->GetName() << " sticks out";
        if (wxDynamicCast(child, wxStaticText) && !child->HasFlag(wxST_ELLIPSIZE_END)) {
            EXPECT_LE(child->GetTextExtent(child->GetLabel()).x, child->GetSize().x) << "\"" << child->GetLabel() << "\" is cut";
        }
    }
    ExpectEveryPageReadable();
}

// What GTK itself asks for a control's text: a choice with each of its items shown.
int NaturalWidth(wxWindow* control) {
    int minimum = 0, natural = 0;
    auto* choice = wxDynamicCast(control, wxChoice);
    if (!choice) {
        gtk_widget_get_preferred_width(control->GetHandle(), &minimum, &natural);
        return natural;
    }
    const int selected = choice->GetSelection();
    int widest = 0;
    for (unsigned item = 0; item < choice->GetCount(); ++item) {
        choice->SetSelection(static_cast<int>(item));
        gtk_widget_get_preferred_width(control->GetHandle(), &minimum, &natural);
        widest = std::max(widest, natural);
    }
    choice->SetSelection(selected);
    return widest;
}

// At whatever size the text measures (a larger desktop font, a higher
// resolution: GDK_DPI_SCALE), the window grows with it: every control
// inside its parent, none over another, the widest texts whole (a serial
// number of twelve characters, the longest function).
TEST_F(LookTest, EveryControlHasRoomForItsTextAtTheSizeTextMeasures) {
    PlugBoard(0, "VK0002B3ABCD", SampleBoardMemory(1));
    Start();
    frame->BuildAllPages();
    if (const char* dpiScale = std::getenv("GDK_DPI_SCALE")) {
        EXPECT_NEAR(LayoutScale(), std::atof(dpiScale), 0.1) << "the layout grows as its text does";
    }
    EXPECT_EQ(frame->GetSize(), wxSize(ScaledPixels(layout::kWindowWidth), ScaledPixels(layout::kWindowHeight)));
    const auto placed = [](const layout::Control& c) {
        return c.kind != layout::Kind::StatusBar && c.kind != layout::Kind::Page && c.kind != layout::Kind::Notebook;
    };
    for (const layout::Control& c : layout::Controls()) {
        wxWindow* control = Find(c.id);
        if (!control || !placed(c)) continue;
        SCOPED_TRACE(c.name + " " + std::to_string(c.id) + " \"" + c.text + "\"");
        const wxRect rect = control->GetRect();
        EXPECT_TRUE(wxRect(control->GetParent()->GetClientSize()).Contains(rect)) << "sticks out";
        if (c.kind == layout::Kind::Button || c.kind == layout::Kind::Choice) {
            EXPECT_LE(NaturalWidth(control), rect.width) << "cuts its text";
        }
        // Boxes hold others; everything else keeps to its own place.
        if (c.kind == layout::Kind::Box) continue;
        for (const layout::Control& other : layout::Controls()) {
            wxWindow* neighbour = Find(other.id);
            if (other.id <= c.id || other.parent != c.parent || other.kind == layout::Kind::Box || !neighbour || !placed(other)) continue;
            EXPECT_FALSE(rect.Intersects(neighbour->GetRect())) << "overlaps " << other.name << " \"" << other.text << "\"";
        }
    }
}

}  // namespace
}  // namespace velkor::test
