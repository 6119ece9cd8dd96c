// The pages not shown at start are built when first shown or first needed,
// and then show exactly what they would have shown had they been built with
// the window.
#include <wx/app.h>
#include <wx/notebook.h>

#include <functional>
#include <optional>
#include <set>

#include "FrameFixture.h"
#include "frame/VelkorIds.h"
#include "frame/layout/WindowLayout.h"

namespace velkor::test {
namespace {

constexpr std::size_t kSwitchPage = 1;
constexpr std::size_t kParameterPage = 2;

class LatePagesTest : public FrameTest {
public:
    // What a history (below) does to the window.
    using FrameTest::Activate;
    VelkorFrm& Window() { return *frame; }
    // A click on a control of the frame itself, which builds no page.
    void ClickOnFrame(int id) { Click(wxDynamicCast(Existing(id), wxButton)); }
    // Idle time until the window asks for no more; false if it kept asking.
    // The first idle event ends the start; the window then asks the event
    // loop, not this idle time, for more.
    bool RunIdleUntilSettled() {
        wxTheApp->ProcessIdle();
        for (int event = 0; event < 10000; ++event)
            if (!wxTheApp->ProcessIdle()) return true;
        return false;
    }

protected:
    // The controls of the window without building anything.
    wxWindow* Existing(int id) const { return frame->FindWindow(id); }
    wxNotebook* Notebook() const { return wxDynamicCast(Existing(ids::Notebook), wxNotebook); }
    std::size_t ControlsOn(std::size_t page) const { return Notebook()->GetPage(page)->GetChildren().size(); }
};

TEST_F(LatePagesTest, BuildsEachHiddenPageWhenItIsFirstShownAndOnlyOnce) {
    PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    EXPECT_EQ(ControlsOn(kSwitchPage), 0u);
    EXPECT_EQ(ControlsOn(kParameterPage), 0u);
    EXPECT_EQ(Existing(ids::SlotButton(33)), nullptr);

    Notebook()->SetSelection(kSwitchPage);  // raises the page events, as a click on the tab does
    EXPECT_EQ(ControlsOn(kSwitchPage), 6u + 16u + 32u);
    EXPECT_EQ(ControlsOn(kParameterPage), 0u);
    Notebook()->SetSelection(kParameterPage);
    EXPECT_EQ(ControlsOn(kParameterPage), 16u);

    // Showing a page again, or asking for every page, builds nothing twice.
    Notebook()->SetSelection(kSwitchPage);
    frame->BuildAllPages();
    EXPECT_EQ(ControlsOn(kSwitchPage), 54u);
    EXPECT_EQ(ControlsOn(kParameterPage), 16u);
    std::set<int> seen;
    for (std::size_t page = 0; page < Notebook()->GetPageCount(); ++page)
        for (const wxWindow* control : Notebook()->GetPage(page)->GetChildren())
            EXPECT_TRUE(seen.insert(control->GetId()).second) << "ID " << control->GetId() << " twice";
}

// Built in the background a slice at a time, and the rest at once when the
// page is shown: the controls still come in the order of a page built at
// once, which is the order they stack and take the focus in.
TEST_F(LatePagesTest, IdleBuildingThenShowingThePageKeepsTheTablesOrder) {
    const auto childrenOf = [this](std::size_t page) {
        std::vector<int> ids;
        for (const wxWindow* control : Notebook()->GetPage(page)->GetChildren()) ids.push_back(control->GetId());
        return ids;
    };
    PlugBoard(0, "A1", SampleBoardMemory(1));
    Build();
    frame->BuildAllPages();
    const std::vector<int> expected = childrenOf(kSwitchPage);
    DiscardFrame();

    Start();
    wxTheApp->ProcessIdle();  // the end of the start
    wxTheApp->ProcessIdle();  // one slice
    Notebook()->SetSelection(kSwitchPage);
    EXPECT_EQ(childrenOf(kSwitchPage), expected);
    EXPECT_TRUE(RunIdleUntilSettled());
    EXPECT_EQ(ControlsOn(kSwitchPage), 54u);
    EXPECT_EQ(ControlsOn(kParameterPage), 16u);
}

TEST_F(LatePagesTest, AccessorsBuildThePageOfTheControlTheyName) {
    Build();
    EXPECT_EQ(SwitchFunctionChoice(*frame, 32)->GetId(), ids::kSwitchFunctionChoice[15]);
    EXPECT_EQ(frame->SlotButton(64)->GetId(), ids::SlotButton(64));
    EXPECT_EQ(ControlsOn(kSwitchPage), 54u);
}

// What the window went through before its hidden pages were built.
struct History {
    const char* name;
    std::optional<ConfigImage> board;  // the memory of the one board plugged in
    std::function<void(LatePagesTest&)> steps;
};

class LatePageHistory : public LatePagesTest, public testing::WithParamInterface<History> {
protected:
    enum class Built { AtStart, AfterwardsWhenIdle, AfterwardsWhenNeeded };

    // The state of every control after the history, with the hidden pages
    // built at construction, or only afterwards: by the window while it is
    // idle, or as the accessors ask for them.
    std::map<wxString, wxString> StatesAfterHistory(Built built) {
        DiscardFrame();
        Build();
        frame->BuildHiddenPagesWhenIdle(built == Built::AfterwardsWhenIdle);
        if (built == Built::AtStart) frame->BuildAllPages();
        GetParam().steps(*this);
        if (built != Built::AtStart) {
            EXPECT_EQ(ControlsOn(kSwitchPage), 0u) << "the history built the page";
        }
        if (built == Built::AfterwardsWhenIdle) {
            EXPECT_TRUE(RunIdleUntilSettled());
            EXPECT_EQ(ControlsOn(kSwitchPage), 54u);
        }
        // Controls without a fixed ID (the key tester's own) get a new one
        // in each window; the two windows are compared by the fixed ones.
        auto states = ControlStates();
        for (auto state = states.begin(); state != states.end();)
            state = state->first.Contains("/-") ? states.erase(state) : std::next(state);
        return states;
    }
};

void Activate(LatePagesTest& t) { t.Activate(); }

const History kHistories[] = {
    {"NeverActivated", std::nullopt, [](LatePagesTest&) {}},
    {"StartedWithoutBoard", std::nullopt, Activate},
    {"ReadABoard", SampleBoardMemory(1), Activate},
    {"ReadTwoImages", SampleBoardMemory(1),  // the second refresh changes what the first set
     [](LatePagesTest& t) {
         t.Activate();
         t.Window().Image() = TestImage(SampleBoardMemory(2)).SwitchFunction(32, 16);
         t.Window().UpdateButtons();
     }},
    {"KeySetOfTheBoard", TestImage(SampleBoardMemory(1)).Byte(ConfigByte::KeySet, 1).Build(), Activate},
    {"KeySetToggledOnce", SampleBoardMemory(1),
     [](LatePagesTest& t) {
         t.Activate();
         t.ClickOnFrame(ids::WxButton71);
     }},
    {"KeySetToggledBack", SampleBoardMemory(1),  // every slot usable again, even the unused ones
     [](LatePagesTest& t) {
         t.Activate();
         t.ClickOnFrame(ids::WxButton71);
         t.ClickOnFrame(ids::WxButton71);
     }},
    {"OverrunOn", TestImage(SampleBoardMemory(1)).Byte(ConfigByte::Overrun, 1).Build(), Activate},
};

TEST_P(LatePageHistory, BuiltLateShowsWhatItWouldHaveShownBuiltAtStart) {
    if (GetParam().board) PlugBoard(0, "A1", *GetParam().board);
    const auto eager = StatesAfterHistory(Built::AtStart);
    const auto image = frame->Image();
    for (const Built late : {Built::AfterwardsWhenIdle, Built::AfterwardsWhenNeeded}) {
        SCOPED_TRACE(late == Built::AfterwardsWhenIdle ? "built while idle" : "built when needed");
        EXPECT_EQ(StatesAfterHistory(late), eager);
        // Building a page stores what its fields show back into the image: the same.
        EXPECT_EQ(frame->Image(), image);
    }
}

INSTANTIATE_TEST_SUITE_P(Histories, LatePageHistory, testing::ValuesIn(kHistories),
                         [](const testing::TestParamInfo<History>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace velkor::test
