// The frame's life: first activation with and without boards, later
// activations, and the two ways out.
#include <wx/app.h>

#include <functional>
#include <memory>
#include <vector>

#include "FrameFixture.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

using RequestKind = SimulatedPlatform::RequestKind;

// The ids a whole read asks for, in order. Tests compare the entire sequence, so a missing,
// repeated or reordered request fails them.
const std::vector<std::uint8_t> kAllReports = {1, 3, 4, 5, 6};

class LifecycleTest : public FrameTest {
protected:
    // Both buttons must share one state. A mismatch is recorded as a failure here, yet the state
    // of WxButton1 is still returned, so the caller's own check runs as well.
    bool WriteAndReadEnabled() const {
        EXPECT_EQ(Button(ids::WxButton1)->IsEnabled(), Button(ids::WxButton3)->IsEnabled());
        return Button(ids::WxButton1)->IsEnabled();
    }
};

// --- First activation with boards ---

class FirstActivationWithBoards : public LifecycleTest, public testing::WithParamInterface<int> {};

TEST_P(FirstActivationWithBoards, ListsThemAndReadsTheLastOne) {
    const int boards = GetParam();
    const std::vector<wxString> serials = {"A1", "B2", "C3"};
    std::vector<SimulatedPlatform::DeviceId> plugged;
    for (int i = 0; i < boards; ++i)
        plugged.push_back(PlugBoard(i, serials[static_cast<std::size_t>(i)].utf8_string(), SampleBoardMemory(static_cast<std::uint8_t>(i + 1))));
    const SimulatedPlatform::DeviceId last = plugged.back();

    Start();

    EXPECT_TRUE(frame->Initialised());
    EXPECT_EQ(ListedBoards(), std::vector<wxString>(serials.begin(), serials.begin() + boards));
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), boards - 1);
    EXPECT_TRUE(WriteAndReadEnabled());
    EXPECT_EQ(Status(), " Configuration upload complete");
    EXPECT_EQ(frame->Image(), AsFetchedFrom(platform.Memory(last)));
    for (const SimulatedPlatform::DeviceId board : plugged) {
        EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::GetFeature),
                  board == last ? kAllReports : std::vector<std::uint8_t>{}) << "board " << board;
        EXPECT_EQ(platform.OpenHandleCount(board), board == last ? 1u : 0u) << "board " << board;
    }
    // The window shows what was read.
    EXPECT_EQ(ShownText(ids::WxEdit1), wxString::Format("%d", 20 + boards));
    EXPECT_EQ(ShownText(ids::WxEdit2), wxString::Format("%d", 30 + boards));
    EXPECT_EQ(ShownText(ids::WxStaticText6), wxString::Format("1.5.0.%d", boards));
    EXPECT_EQ(ModuleFunctionChoice(*frame, 1)->GetSelection(), 1);
    EXPECT_EQ(RatioChoice(*frame, 1)->GetSelection(), 2);
    EXPECT_EQ(SwitchFunctionChoice(*frame, 17)->GetSelection(), 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, FirstActivationWithBoards, testing::Values(1, 3));

TEST_F(LifecycleTest, FirstReadThatFailsLeavesTheClearedBlockAndGoesOn) {
    const auto board = PlugBoard(0, "A1", SampleBoardMemory(1));
    // One refused report out of five spoils the whole read. The image checked below holds nothing
    // of the board's memory, though the ids after the refused one are still requested.
    platform.RefuseGet(board, 5);
    Start();
    EXPECT_EQ(Status(), " Configuration upload failed");
    // A failed read, unlike a missing board, leaves writing and reading available.
    EXPECT_TRUE(WriteAndReadEnabled());
    ConfigImage expected;
    expected.Configuration[ConfigByte::Length] = 5;  // what discovery puts there for a found board
    EXPECT_EQ(frame->Image(), expected);
    EXPECT_EQ(ShownText(ids::WxEdit1), "5");
    EXPECT_EQ(ShownText(ids::WxEdit2), "0");
    EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::GetFeature), kAllReports);
}

// --- First activation without a usable board ---

struct NoBoardCase {
    const char* name;
    // Runs before the frame starts, so that discovery meets the devices already in place.
    std::function<void(SimulatedPlatform&)> plug;
    // Also the bound of the id loop in the test, which counts on ids being given out from 0 in the
    // order of plugging.
    std::size_t devices;  // how many plug() plugs
    const char* status;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct;
// without it a failing row would be printed as raw bytes.
void PrintTo(const NoBoardCase& row, std::ostream* out) { *out << row.name; }

class FirstActivationWithoutBoard : public LifecycleTest, public testing::WithParamInterface<NoBoardCase> {};

TEST_P(FirstActivationWithoutBoard, KeepsTheDefaultsAndShowsThem) {
    GetParam().plug(platform);
    Start();

    EXPECT_TRUE(frame->Initialised());
    EXPECT_EQ(Status(), GetParam().status);
    EXPECT_FALSE(WriteAndReadEnabled());
    EXPECT_TRUE(Choice(ids::Selection)->IsEnabled());
    // A board that can't be opened counts as absent here: it is not listed, even though it is
    // plugged in.
    EXPECT_EQ(Choice(ids::Selection)->GetCount(), 0u);
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), wxNOT_FOUND);
    // These defaults, 10 and 5, differ from the 5 and 0 left when a found board fails to be read,
    // so the two outcomes can't be mistaken for each other.
    ConfigImage expected;
    expected.Configuration[ConfigByte::Length] = 10;
    expected.Configuration[ConfigByte::Space] = 5;
    EXPECT_EQ(frame->Image(), expected);
    EXPECT_EQ(ShownText(ids::WxEdit1), "10");
    EXPECT_EQ(ShownText(ids::WxEdit2), "5");
    EXPECT_EQ(ShownText(ids::WxStaticText6), "-.-.-.-");
    for (SimulatedPlatform::DeviceId device = 0; device < GetParam().devices; ++device) {
        EXPECT_EQ(platform.FeatureRequestCount(device), 0u) << device;
        EXPECT_EQ(platform.OpenHandleCount(device), 0u) << device;
    }
}

void PlugNothing(SimulatedPlatform&) {}

// Each device departs from the default setup in one id, the first in its product and the second in
// its vendor, so a match on just one of the two would let a device through.
void PlugOtherDevices(SimulatedPlatform& platform) {
    SimulatedPlatform::DeviceSetup otherProduct;
    otherProduct.path = "/dev/hidraw0";
    otherProduct.productId = 0xFE7B;
    otherProduct.serialNumber = "X";
    platform.Plug(otherProduct);
    SimulatedPlatform::DeviceSetup otherVendor;
    otherVendor.path = "/dev/hidraw1";
    otherVendor.vendorId = 0x04D9;
    platform.Plug(otherVendor);
    platform.ListEveryInterface(true);  // as a platform that filters nothing would list them
}

// With both boards refused, the expected status names /dev/hidraw1: the last failure is the one
// that stays on show.
void PlugBoardsWithoutAccess(SimulatedPlatform& platform) {
    platform.FailOpen(platform.PlugBoard("/dev/hidraw0", "A1"), SimulatedPlatform::OpenFailure::Denied);
    platform.FailOpen(platform.PlugBoard("/dev/hidraw1", "B2"), SimulatedPlatform::OpenFailure::Denied);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstActivationWithoutBoard,
    testing::Values(NoBoardCase{"NoDevice", PlugNothing, 0, " No devices present"},
                    NoBoardCase{"OnlyOtherDevices", PlugOtherDevices, 2, " No devices present"},
                    NoBoardCase{"BoardsWithoutAccess", PlugBoardsWithoutAccess, 2, " Can't open /dev/hidraw1: Permission denied (see README)"}),
    [](const testing::TestParamInfo<NoBoardCase>& row) { return std::string(row.param.name); });

// --- Later activations ---

class LaterActivations : public LifecycleTest, public testing::WithParamInterface<bool> {};

// The first event runs discovery whether it reports activation or not; no later one runs anything.
TEST_P(LaterActivations, RunNothing) {
    const auto board = PlugBoard(0, "A1", SampleBoardMemory(1));
    // Building, showing and activating are separate steps here so that the very first event can
    // carry the parameter's value.
    Build();
    frame->Show();
    Activate(GetParam());
    ASSERT_TRUE(frame->Initialised());
    ASSERT_EQ(RequestedReportIds(platform, board, RequestKind::GetFeature), kAllReports);

    TypeInto(ids::WxEdit1, "99");  // an edit the window must keep
    // Plugged after discovery has run: a second discovery would betray itself by sending this
    // board a request or by changing the controls.
    const auto late = PlugBoard(1, "B2");
    // The snapshots come after the edit and the late plugging, so the three activations below are
    // all that could make them differ.
    const auto requests = platform.Requests(board).size();
    const ConfigImage image = frame->Image();
    const auto states = ControlStates();
    const wxString status = Status();

    Activate(false);
    Activate(true);
    Activate(false);

    EXPECT_EQ(platform.Requests(board).size(), requests);
    EXPECT_EQ(platform.Requests(late).size(), 0u);
    EXPECT_EQ(frame->Image(), image);
    EXPECT_EQ(ControlStates(), states);
    EXPECT_EQ(Status(), status);
}

INSTANTIATE_TEST_SUITE_P(FirstEvent, LaterActivations, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& row) { return row.param ? "Activation" : "Deactivation"; });

// --- Shut-down ---

struct ShutDownCase {
    const char* name;
    bool exitButton;  // else the close box
    bool withBoard;
};
void PrintTo(const ShutDownCase& row, std::ostream* out) { *out << row.name; }

class ShutDown : public LifecycleTest, public testing::WithParamInterface<ShutDownCase> {};

// Nobody is asked while the window shows what the board or file holds; with
// unwritten changes the user chooses: write them first, drop them, or stay.
TEST_P(ShutDown, AsksOnlyAboutUnwrittenChanges) {
    struct Case {
        const char* name;
        bool edited;
        CloseAnswer answer;
        bool closes;  // without a board, Write fails and the window stays
        bool writes;
    };
    const bool withBoard = GetParam().withBoard;
    // The order matters, as the platform and its board outlive each row. "write" comes last
    // because it leaves 99 in the board, and typing 99 again would then change nothing.
    const Case kCases[] = {
        {"unchanged", false, CloseAnswer::Discard, true, false},
        {"discard", true, CloseAnswer::Discard, true, false},
        {"cancel", true, CloseAnswer::Cancel, false, false},
        {"write", true, CloseAnswer::Write, withBoard, withBoard},
    };
    // Plugged even for the runs without a board, then removed, so that `board` is a known id for
    // the request and handle queries further down.
    const auto board = PlugBoard(0, "A1", SampleBoardMemory(1));
    if (!withBoard) platform.Unplug(board);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears away the window a previous row left open, such as after "cancel", before the
        // questions it may refer to are replaced and a new frame starts.
        DiscardFrame();
        questions = ScriptedQuestions();
        // Queued for the unedited row too, where it must go unused: the list of questions asked
        // has to stay empty.
        questions.closeAnswers.push_back(c.answer);
        Start();
        // The platform's record runs on across the rows, so each row counts from here. A
        // successful write adds 5 sends, every other outcome 0.
        const std::size_t sendsBefore = RequestedReportIds(platform, board, RequestKind::SendFeature).size();
        if (c.edited) TypeInto(ids::WxEdit1, "99");
        // Shared with the handler: a window that stays open is destroyed
        // after this case (or this test) has ended.
        const auto destroyed = std::make_shared<bool>(false);
        // Destroy events of child windows travel up to the frame as well, hence the comparison
        // with the window captured at binding time.
        frame->Bind(wxEVT_DESTROY, [destroyed, window = frame](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == window) *destroyed = true;
            event.Skip();
        });

        if (GetParam().exitButton)
            Click(ids::WxButton4);
        else
            EXPECT_EQ(frame->Close(), c.closes);  // vetoed when the user stays

        EXPECT_EQ(questions.asked, c.edited ? std::vector<std::string>{"close"} : std::vector<std::string>{});
        // A closed top-level window is queued for deletion, not deleted at once, so the pointer is
        // still good here. This also covers the exit button, whose click gives no result to check.
        EXPECT_EQ(wxPendingDelete.Member(frame), c.closes);
        EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::SendFeature).size() - sendsBefore, c.writes ? 5u : 0u);
        if (c.writes) {
            EXPECT_EQ(platform.Memory(board).Configuration[ConfigByte::Length], 99);
        }
        if (c.closes) {
            // The handle must be released by the close itself, ahead of the window's destruction,
            // which the next steps bring about.
            EXPECT_EQ(platform.OpenHandleCount(board), 0u);
            DiscardFrame();
            EXPECT_TRUE(*destroyed);
        } else {
            // The trailing asterisk must survive both a cancelled close and a write that failed
            // for want of a board: the changes are still unwritten.
            EXPECT_EQ(frame->GetTitle().utf8_string(),
                      withBoard ? "Keyboard Configuration Utility \u2014 A1 *" : "Keyboard Configuration Utility *");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ShutDown,
                         testing::Values(ShutDownCase{"ExitButton", true, true}, ShutDownCase{"CloseBox", false, true},
                                         ShutDownCase{"ExitButtonWithoutBoard", true, false},
                                         ShutDownCase{"CloseBoxWithoutBoard", false, false}),
                         [](const testing::TestParamInfo<ShutDownCase>& row) { return std::string(row.param.name); });

// The window lives on until the next idle time; input typed ahead of the
// close (Tab, Tab, Return after Exit) still reaches its controls until then.
TEST_F(LifecycleTest, CommandsQueuedBehindTheCloseDoNoHarm) {
    const auto board = PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    // Nothing was edited, so the close goes through without a question and leaves the window
    // waiting for deletion.
    Click(ids::WxButton4);
    // These answers are bait: if a queued command still opened its dialog, it would use one up and
    // the sizes checked at the end would drop to 0.
    dialogs.saveAnswers.push_back(wxString("/tmp/never-written.xml"));
    dialogs.openAnswers.push_back(wxString("/tmp/never-read.xml"));

    // Save and load must report themselves aborted. The second exit has no status to compare,
    // hence the null; it just has to pass without harm.
    const std::pair<int, const char*> queued[] = {{ids::WxButton6, " Save File Aborted"},
                                                  {ids::WxButton2, " Load File Aborted"},
                                                  {ids::WxButton4, nullptr}};
    for (const auto& [id, status] : queued) {
        Click(id);
        if (status) {
            EXPECT_EQ(Status(), status) << id;
        }
    }
    EXPECT_EQ(dialogs.saveAnswers.size(), 1u);
    EXPECT_EQ(dialogs.openAnswers.size(), 1u);
    // Checked after the queued commands, so none of them may have reopened the board.
    EXPECT_EQ(platform.OpenHandleCount(board), 0u);
    DiscardFrame();
}

}  // namespace
}  // namespace velkor::test
