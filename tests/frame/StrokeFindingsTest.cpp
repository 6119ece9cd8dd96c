// The strokes that may not reach the program, in the window: the marked
// slots, what a screen reader hears of them, the status after a Read or a
// Load, and the list from which a finding is dismissed and stays so.
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>

#include <chrono>
#include <string>

#include "FrameFixture.h"
#include "TestFolder.h"
#include "file/ConfigFile.h"
#include "frame/Accessibility.h"
#include "frame/StrokeFindings.h"
#include "frame/VelkorIds.h"
#include "keymap/DesktopSystem.h"

namespace velkor::test {
namespace {

constexpr std::uint8_t kF2 = 0x3B, kF4 = 0x3D, kZ = 0x1D;

class StrokeFindingsTest : public FrameTest {
protected:
    // The demo board with Alt+F4 on Module 5's push (slot 5), Ctrl+Alt+F2 on
    // Module 4's DOWN (slot 12) and Module 3's ctl+Z on its DOWN (slot 11) too.
    static ConfigImage DemoWithFindings() {
        ConfigImage demo;
        EXPECT_EQ(LoadConfiguration(VELKOR_DEMO_BOARD, demo), LoadOutcome::Loaded);
        return TestImage(demo).Slot(5, ModifierBit::Alt, kF4).Slot(12, ModifierBit::Ctrl | ModifierBit::Alt, kF2).Slot(11, ModifierBit::Ctrl, kZ);
    }

    bool Marked(int slot) {
        wxButton* button = frame->SlotButton(slot);
        return !AccessibleImageDescription(button).empty() ||
               AccessibleDescription(button).Find("May not reach the program") != wxNOT_FOUND;
    }

    // Opens the list, lets act change it while it is shown, and closes it with OK.
    void InTheList(const std::function<void(StrokeFindingsDialog&)>& act) {
        bool shown = false;
        frame->CallAfter([&] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* list = dynamic_cast<StrokeFindingsDialog*>(window)) {
                    shown = true;
                    act(*list);
                    list->EndModal(wxID_OK);
                }
        });
        Click(ids::CheckStrokesButton);
        EXPECT_TRUE(shown);
    }

    void Save(const std::string& path) {
        dialogs.saveAnswers.push_back(wxString::FromUTF8(path));
        Click(ids::WxButton6);
    }
    void Load(const std::string& path) {
        dialogs.openAnswers.push_back(wxString::FromUTF8(path));
        Click(ids::WxButton2);
    }

    TestFolder folder;
};

TEST_F(StrokeFindingsTest, MarkedSlotsSayWhyAndADismissedFindingStaysQuietAfterSaveAndLoad) {
    if (DesktopSystem() != StrokeSystem::Linux) GTEST_SKIP() << "the findings of a Linux desktop";
    PlugBoard(0, "VK1", DemoWithFindings());
    Start();
    EXPECT_EQ(Status(), " Configuration upload complete; 3 strokes may not reach the program: Check strokes on the Parameter page says why");
    // The marks follow the window's first frame, in the event loop's next turns.
    wxButton* closing = frame->SlotButton(5);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!closing->GetBitmap().IsOk() && std::chrono::steady_clock::now() < giveUp) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }

    // The duplicate marks both its slots; the labels stay as they are.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const bool found = slot == 3 || slot == 5 || slot == 11 || slot == 12;
        EXPECT_EQ(Marked(slot), found) << "slot " << slot;
    }
    EXPECT_EQ(closing->GetLabel(), " alt+F4");
    EXPECT_TRUE(closing->GetBitmap().IsOk());
    const wxString reason = "Linux desktops close the focused window, the program itself, instead of passing the stroke on";
    EXPECT_NE(closing->GetToolTipText().Find(reason), wxNOT_FOUND);
    EXPECT_NE(AccessibleDescription(closing).Find(reason), wxNOT_FOUND);
#ifdef __WXGTK__
    // What AT-SPI gives of the button's image: the mark and why.
    EXPECT_EQ(AccessibleImageDescription(closing), "May not reach the program: " + reason);
#endif
    EXPECT_EQ(AccessibleName(frame->SlotButton(12)), "Module 4, DOWN/Off: alt+ctl+F2");

    InTheList([&](StrokeFindingsDialog& list) {
        ASSERT_EQ(list.Rows().size(), 3u);
        EXPECT_EQ(list.Rows()[0],
                  "Slots 3 and 11 (Module 3, UP/On; Module 3, DOWN/Off), ctl+Z: the program cannot tell Module 3, UP/On and Module 3, "
                  "DOWN/Off apart: they send the same stroke (every system)");
        EXPECT_EQ(list.Rows()[1], "Slot 5 (Module 5, UP/On), alt+F4: " + reason + " (Linux: GNOME, KDE, most window managers)");
        EXPECT_EQ(list.Rows()[2],
                  "Slot 12 (Module 4, DOWN/Off), alt+ctl+F2: Linux desktops switch to console 2 before any program sees it (Linux: the X "
                  "server, GNOME, KDE, most Wayland compositors)");
        for (std::size_t row = 0; row < 3; ++row) EXPECT_FALSE(list.Dismissed(row));
        list.Dismiss(1, true);
    });
    EXPECT_EQ(Status(), " 2 strokes may not reach the program");
    EXPECT_FALSE(Marked(5));
    EXPECT_EQ(closing->GetLabel(), " alt+F4");
    EXPECT_TRUE(frame->HasUnwrittenChanges());  // a dismissal is kept with the configuration

    Save(folder.Path("panel.xml"));
    frame->Notes().dismissed.clear();
    Load(folder.Path("panel.xml"));
    EXPECT_EQ(Status(), " Configuration file successfully loaded; 2 strokes may not reach the program: Check strokes on the Parameter page says why");
    EXPECT_FALSE(Marked(5));
    EXPECT_TRUE(Marked(12));

    // Shown as dismissed, and restored from the list.
    InTheList([&](StrokeFindingsDialog& list) {
        ASSERT_EQ(list.Rows().size(), 3u);
        EXPECT_TRUE(list.Dismissed(1));
        list.Dismiss(1, false);
    });
    EXPECT_TRUE(Marked(5));
    EXPECT_EQ(Status(), " 3 strokes may not reach the program");
}

// A configuration with no finding says nothing more after a Read, and its list says so.
TEST_F(StrokeFindingsTest, ACleanConfigurationAddsNothingToTheStatus) {
    ConfigImage demo;
    ASSERT_EQ(LoadConfiguration(VELKOR_DEMO_BOARD, demo), LoadOutcome::Loaded);
    PlugBoard(0, "VK1", demo);
    Start();
    EXPECT_EQ(Status(), " Configuration upload complete");
    for (int slot = 1; slot <= kSlotCount; ++slot) EXPECT_FALSE(Marked(slot)) << "slot " << slot;
    InTheList([&](StrokeFindingsDialog& list) { EXPECT_TRUE(list.Rows().empty()); });
}

}  // namespace
}  // namespace velkor::test
