// The device side of the window: Refresh, the board list, Read and Write.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "FrameFixture.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

using DeviceId = SimulatedPlatform::DeviceId;
using RequestKind = SimulatedPlatform::RequestKind;

const std::vector<std::uint8_t> kAllReports = {1, 3, 4, 5, 6};
const std::vector<std::uint8_t> kNoReports;

std::string PathOf(int n) { return "/dev/hidraw" + std::to_string(n); }

// What a board that held before holds after a Write of image: bytes 0..45 and
// both slot arrays; bytes 46 and 47 are its own firmware version, and 48..63
// never travel.
ConfigImage AfterWrite(ConfigImage before, const ConfigImage& image) {
    std::copy_n(image.Configuration.begin(), ConfigByte::FirmwareHigh, before.Configuration.begin());
    before.Modifier = image.Modifier;
    before.UsageID = image.UsageID;
    return before;
}

class DeviceTest : public FrameTest {
protected:
    // Three boards A1, B2, C3 with distinct memories; C3, found last, is read at start.
    void StartWithThreeBoards() {
        for (int i = 0; i < 3; ++i) boards.push_back(PlugBoard(i, serials[i], SampleBoardMemory(static_cast<std::uint8_t>(i + 1))));
        Start();
        ASSERT_EQ(frame->Image(), AsFetchedFrom(platform.Memory(boards[2])));
    }
    // An edit that only the window holds, so that a read or a lost edit shows.
    void EditTheWindow() {
        TypeInto(ids::WxEdit1, "99");
        Pick(ModuleFunctionChoice(*frame, 2), 3);  // "Encoder + Switch"
    }
    // Every control but the board list and the two buttons that follow it.
    std::map<wxString, wxString> StatesBesideTheBoardList() const {
        auto states = ControlStates();
        for (const char* key : {"Selection/1426", "WxButton1/1002", "WxButton3/1387"}) EXPECT_EQ(states.erase(key), 1u) << key;
        return states;
    }

    const char* const serials[3] = {"A1", "B2", "C3"};
    std::vector<DeviceId> boards;
};

// --- Refresh ---

struct RefreshCase {
    const char* name;
    std::function<void(SimulatedPlatform&)> plugAtStart;
    std::function<void(SimulatedPlatform&)> changeBeforeRefresh;
    std::vector<wxString> listed;
    const char* status;
    std::optional<DeviceId> selected;  // the board Write reaches afterwards
};
void PrintTo(const RefreshCase& row, std::ostream* out) { *out << row.name; }

class BoardRefresh : public DeviceTest, public testing::WithParamInterface<RefreshCase> {};

// The list, the board in use, Write and Read and the status line are renewed;
// the image and the rest of the window keep what the user sees.
TEST_P(BoardRefresh, RenewsTheDeviceLinkOnly) {
    const RefreshCase& row = GetParam();
    row.plugAtStart(platform);
    Start();
    EditTheWindow();
    const ConfigImage image = frame->Image();
    const auto states = StatesBesideTheBoardList();
    row.changeBeforeRefresh(platform);

    Click(ids::WxButton5);

    EXPECT_EQ(ListedBoards(), row.listed);
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), static_cast<int>(row.listed.size()) - 1);
    EXPECT_EQ(Status(), row.status);
    EXPECT_EQ(Button(ids::WxButton1)->IsEnabled(), row.selected.has_value());
    EXPECT_EQ(Button(ids::WxButton3)->IsEnabled(), row.selected.has_value());
    EXPECT_EQ(frame->Image(), image);
    EXPECT_EQ(StatesBesideTheBoardList(), states);
    if (!row.selected) return;

    // What is shown can be written to the board found last, even one plugged after start.
    const ConfigImage boardBefore = platform.Memory(*row.selected);
    Click(ids::WxButton1);
    EXPECT_EQ(Status(), " Configuration download complete");
    EXPECT_EQ(platform.Memory(*row.selected), AfterWrite(boardBefore, image));
}

void PlugA1(SimulatedPlatform& platform) { platform.PlugBoard(PathOf(0), "A1", SampleBoardMemory(1)); }
void PlugA1B2(SimulatedPlatform& platform) {
    PlugA1(platform);
    platform.PlugBoard(PathOf(1), "B2", SampleBoardMemory(2));
}
void PlugDeniedBoard(SimulatedPlatform& platform, int n, const char* serial) {
    platform.FailOpen(platform.PlugBoard(PathOf(n), serial, SampleBoardMemory(5)), SimulatedPlatform::OpenFailure::Denied);
}
void Nothing(SimulatedPlatform&) {}

// More boards than the sixteen a fixed table would hold.
constexpr int kManyBoards = 17;
std::string ManyBoardSerial(int n) { return "S" + std::to_string(n); }
void PlugManyBoards(SimulatedPlatform& platform) {
    for (int n = 1; n < kManyBoards; ++n) platform.PlugBoard(PathOf(n), ManyBoardSerial(n));
}
std::vector<wxString> ManyBoardsListed() {
    std::vector<wxString> listed = {"A1"};
    for (int n = 1; n < kManyBoards; ++n) listed.push_back(ManyBoardSerial(n));
    return listed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardRefresh,
    testing::Values(
        RefreshCase{"TwoBoardsPluggedAfterStart", PlugA1,
                    [](SimulatedPlatform& p) {
                        p.PlugBoard(PathOf(1), "B2", SampleBoardMemory(2));
                        p.PlugBoard(PathOf(2), "C3", SampleBoardMemory(3));
                    },
                    {"A1", "B2", "C3"}, " 3 devices present", DeviceId{2}},
        RefreshCase{"SameTwoBoardsListedOnce", PlugA1B2, Nothing, {"A1", "B2"}, " 2 devices present", DeviceId{1}},
        RefreshCase{"FirstBoardAfterStartWithout", Nothing, PlugA1, {"A1"}, " 1 device present", DeviceId{0}},
        RefreshCase{"LastBoardUnplugged", PlugA1, [](SimulatedPlatform& p) { p.Unplug(0); }, {}, " No devices present",
                    std::nullopt},
        RefreshCase{"OnlyBoardLeftWithoutAccess", PlugA1,
                    [](SimulatedPlatform& p) {
                        PlugDeniedBoard(p, 1, "B2");
                        p.Unplug(0);
                    },
                    {}, " Can't open /dev/hidraw1: Permission denied (see README)", std::nullopt},
        RefreshCase{"BoardWithoutAccessBetweenOthers", PlugA1,
                    [](SimulatedPlatform& p) {
                        PlugDeniedBoard(p, 1, "B2");
                        p.PlugBoard(PathOf(2), "C3", SampleBoardMemory(3));
                    },
                    {"A1", "C3"}, " 2 devices present", DeviceId{2}},
        RefreshCase{"SeventeenBoards", PlugA1, PlugManyBoards, ManyBoardsListed(), " 17 devices present", DeviceId{kManyBoards - 1}}),
    [](const testing::TestParamInfo<RefreshCase>& row) { return std::string(row.param.name); });

// A serial number longer than the sixteen characters a fixed buffer would
// hold is listed whole; a board that gives none is still listed and usable.
TEST_F(DeviceTest, ListNamesEachBoardByItsWholeSerialNumber) {
    const std::string longSerial = "VK-0123456789-ABCDEFGHIJ-0123456789";
    platform.PlugBoard(PathOf(0), std::nullopt);
    platform.PlugBoard(PathOf(1), "");
    const DeviceId last = platform.PlugBoard(PathOf(2), longSerial, SampleBoardMemory(1));
    Start();
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"(no serial number)", "(no serial number)", longSerial}));
    EXPECT_EQ(frame->Image(), AsFetchedFrom(platform.Memory(last)));
    Pick(Choice(ids::Selection), 0);
    Click(ids::WxButton3);
    EXPECT_EQ(Status(), " Configuration upload complete");
    EXPECT_EQ(frame->Image(), AsFetchedFrom(platform.Memory(0)));
}

// The list is narrow: its tooltip names the board picked in it in full, and
// follows it through a pick and a Refresh.  The title names the board the
// configuration shown came from until another is read or written.
TEST_F(DeviceTest, TitleNamesTheShownBoardAndTheListTooltipThePickedOne) {
    const auto shown = [this] {
        return std::pair{frame->GetTitle().utf8_string(), Find(ids::Selection)->GetToolTipText().utf8_string()};
    };
    const DeviceId first = PlugBoard(0, "VK0002A5F31C77B3", SampleBoardMemory(1));
    const DeviceId second = PlugBoard(1, "VK0002A5F31C77C4", SampleBoardMemory(2));
    Start();
    EXPECT_EQ(shown(), std::pair(std::string("Keyboard Configuration Utility \u2014 VK0002A5F31C77C4"),
                                 std::string("Encoder Modules Attached to the USB\nVK0002A5F31C77C4")));
    Pick(Choice(ids::Selection), 0);
    EXPECT_EQ(shown(), std::pair(std::string("Keyboard Configuration Utility \u2014 VK0002A5F31C77C4"),
                                 std::string("Encoder Modules Attached to the USB\nVK0002A5F31C77B3")));
    Click(ids::WxButton1);  // written to the picked board, which now holds what is shown
    EXPECT_EQ(shown(), std::pair(std::string("Keyboard Configuration Utility \u2014 VK0002A5F31C77B3"),
                                 std::string("Encoder Modules Attached to the USB\nVK0002A5F31C77B3")));
    Pick(Choice(ids::Selection), 1);
    Click(ids::WxButton3);
    EXPECT_EQ(shown(), std::pair(std::string("Keyboard Configuration Utility \u2014 VK0002A5F31C77C4"),
                                 std::string("Encoder Modules Attached to the USB\nVK0002A5F31C77C4")));
    platform.Unplug(first);
    platform.Unplug(second);
    Click(ids::WxButton5);  // the configuration shown still came from that board
    EXPECT_EQ(shown(), std::pair(std::string("Keyboard Configuration Utility \u2014 VK0002A5F31C77C4"),
                                 std::string("Encoder Modules Attached to the USB")));
}

// --- Picking a board in the list ---

TEST_F(DeviceTest, PickedBoardIsTheOneReadAndWrittenAndNothingElseChanges) {
    StartWithThreeBoards();
    for (const int position : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        const DeviceId picked = boards[static_cast<std::size_t>(position)];
        EditTheWindow();
        const ConfigImage image = frame->Image();
        const auto states = StatesBesideTheBoardList();
        std::vector<std::size_t> featureRequests;
        for (const DeviceId board : boards) featureRequests.push_back(platform.FeatureRequestCount(board));

        Pick(Choice(ids::Selection), position);

        EXPECT_EQ(frame->Image(), image);
        EXPECT_EQ(StatesBesideTheBoardList(), states);
        // What is shown is still the other board's: the status says how to see this one's.
        EXPECT_EQ(Status(), " " + ListedBoards()[static_cast<std::size_t>(position)] + " selected: press Read to show it");
        EXPECT_EQ(Choice(ids::Selection)->GetSelection(), position);
        for (std::size_t i = 0; i < boards.size(); ++i) {
            EXPECT_EQ(platform.FeatureRequestCount(boards[i]), featureRequests[i]) << "a pick reads nothing";
            EXPECT_EQ(platform.OpenHandleCount(boards[i]), boards[i] == picked ? 1u : 0u) << "board " << i;
        }

        Click(ids::WxButton3);
        EXPECT_EQ(Status(), " Configuration upload complete");
        EXPECT_EQ(frame->Image(), AsFetchedFrom(platform.Memory(picked)));
        EXPECT_EQ(ShownText(ids::WxEdit1), wxString::Format("%d", 21 + position));

        EditTheWindow();
        const ConfigImage written = frame->Image();
        const ConfigImage boardBefore = platform.Memory(picked);
        Click(ids::WxButton1);
        EXPECT_EQ(Status(), " Configuration download complete");
        EXPECT_EQ(platform.Memory(picked), AfterWrite(boardBefore, written));
        for (std::size_t i = 0; i < boards.size(); ++i) {
            if (boards[i] != picked) {
                EXPECT_EQ(platform.FeatureRequestCount(boards[i]), featureRequests[i]) << "board " << i;
            }
        }
    }
}

struct LostBoardCase {
    const char* name;
    std::function<void(SimulatedPlatform&, DeviceId lost)> lose;
};
void PrintTo(const LostBoardCase& row, std::ostream* out) { *out << row.name; }

class LostBoardPick : public DeviceTest, public testing::WithParamInterface<LostBoardCase> {};

// The list goes back to the board still in use, which Read and Write keep using.
TEST_P(LostBoardPick, KeepsTheBoardInUseAndSaysSo) {
    StartWithThreeBoards();
    EditTheWindow();
    const ConfigImage image = frame->Image();
    const auto states = StatesBesideTheBoardList();
    const std::size_t readsBefore = RequestedReportIds(platform, boards[2], RequestKind::GetFeature).size();
    GetParam().lose(platform, boards[0]);

    Pick(Choice(ids::Selection), 0);

    EXPECT_EQ(Status(), " Selected device not found");
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 2);
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"A1", "B2", "C3"}));
    EXPECT_EQ(frame->Image(), image);
    EXPECT_EQ(StatesBesideTheBoardList(), states);
    EXPECT_EQ(platform.OpenHandleCount(boards[2]), 1u);

    Click(ids::WxButton3);
    EXPECT_EQ(Status(), " Configuration upload complete");
    EXPECT_EQ(RequestedReportIds(platform, boards[2], RequestKind::GetFeature).size(), readsBefore + kAllReports.size());
    EXPECT_EQ(frame->Image(), AsFetchedFrom(platform.Memory(boards[2])));
    // Whatever now has the lost board's path was asked for nothing.
    EXPECT_EQ(platform.FeatureRequestCount(3), 0u);
}

void PlugAtLostPath(SimulatedPlatform& platform, DeviceId lost, std::uint16_t productId, const char* serial,
                    SimulatedPlatform::OpenFailure failure) {
    platform.Unplug(lost);
    SimulatedPlatform::DeviceSetup setup;
    setup.path = PathOf(0);
    setup.productId = productId;
    setup.serialNumber = serial;
    platform.FailOpen(platform.Plug(setup), failure);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LostBoardPick,
    testing::Values(
        LostBoardCase{"Unplugged",
                      [](SimulatedPlatform& p, DeviceId lost) {
                          p.Unplug(lost);
                          p.PlugBoard(PathOf(7), "D4");  // device 3, at another path
                      }},
        // Still listed, and gone as it is opened: not found, not a board that will not open.
        LostBoardCase{"UnpluggedAsItIsOpened",
                      [](SimulatedPlatform& p, DeviceId lost) {
                          p.FailOpen(lost, SimulatedPlatform::OpenFailure::Gone);
                          p.PlugBoard(PathOf(7), "D4");
                      }},
        LostBoardCase{"PathNowAnotherBoard",
                      [](SimulatedPlatform& p, DeviceId lost) {
                          PlugAtLostPath(p, lost, kBoardProductId, "Z9", SimulatedPlatform::OpenFailure::None);
                      }},
        LostBoardCase{"PathNowAnotherBoardThatWillNotOpen",
                      [](SimulatedPlatform& p, DeviceId lost) {
                          PlugAtLostPath(p, lost, kBoardProductId, "Z9", SimulatedPlatform::OpenFailure::Other);
                      }},
        LostBoardCase{"PathNowAnotherDevice",
                      [](SimulatedPlatform& p, DeviceId lost) {
                          PlugAtLostPath(p, lost, 0x0001, "A1", SimulatedPlatform::OpenFailure::None);
                      }},
        LostBoardCase{"PathNowAnotherDeviceListedByAnUnfilteredPlatform",
                      [](SimulatedPlatform& p, DeviceId lost) {
                          PlugAtLostPath(p, lost, 0x0001, "A1", SimulatedPlatform::OpenFailure::None);
                          p.ListEveryInterface(true);
                      }}),
    [](const testing::TestParamInfo<LostBoardCase>& row) { return std::string(row.param.name); });

// A board that is still listed but will not open is adopted without a
// handle, and the status line says where and why.
TEST_F(DeviceTest, PickedBoardThatWillNotOpenLeavesNoBoardInUse) {
    StartWithThreeBoards();
    platform.FailOpen(boards[0], SimulatedPlatform::OpenFailure::Other);

    Pick(Choice(ids::Selection), 0);
    EXPECT_EQ(Status(), " Can't open /dev/hidraw0: Input/output error");
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 0);
    EXPECT_EQ(platform.OpenHandleCount(boards[2]), 0u);

    const ConfigImage image = frame->Image();
    Click(ids::WxButton3);
    EXPECT_EQ(Status(), " Configuration upload failed");
    EXPECT_EQ(frame->Image(), image);
    Click(ids::WxButton1);
    EXPECT_EQ(Status(), " Configuration download failed: Refused reports: 1, 3, 4, 5, 6 (no board is open)");
    for (const DeviceId board : boards) EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::SendFeature), kNoReports);
}

// --- Read ---

TEST_F(DeviceTest, ReadReplacesTheBoardBytesAndShowsThem) {
    const DeviceId board = PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    EditTheWindow();
    frame->Image().Configuration[50] = 7;  // only the window holds bytes 48..63

    Click(ids::WxButton3);

    EXPECT_EQ(Status(), " Configuration upload complete");
    ConfigImage expected = AsFetchedFrom(platform.Memory(board));
    expected.Configuration[50] = 7;
    EXPECT_EQ(frame->Image(), expected);
    EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::GetFeature),
              (std::vector<std::uint8_t>{1, 3, 4, 5, 6, 1, 3, 4, 5, 6}));
    EXPECT_EQ(ShownText(ids::WxEdit1), "21");
    EXPECT_EQ(ModuleFunctionChoice(*frame, 2)->GetSelection(), 6);  // the board's byte 0: "-"
}

enum class Transfer { Read, Write };

struct RefusalCase {
    std::string name;
    Transfer transfer;
    std::optional<std::uint8_t> refusedReport;  // nothing: the board is unplugged
};
void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

std::vector<RefusalCase> RefusalCases() {
    std::vector<RefusalCase> cases;
    for (const auto& [transfer, word] : {std::pair{Transfer::Read, "Read"}, std::pair{Transfer::Write, "Write"}}) {
        for (const std::uint8_t report : std::initializer_list<std::uint8_t>{1, 3, 4, 5, 6})
            cases.push_back({std::string(word) + "Report" + std::to_string(report), transfer, report});
        cases.push_back({std::string(word) + "Unplugged", transfer, std::nullopt});
    }
    return cases;
}

class RefusedTransfer : public DeviceTest, public testing::WithParamInterface<RefusalCase> {};

// The transfer fails; the image and the window stay as they were.  A read
// asks for all five reports (and the first activation's five before it); a
// write still sends all five.
TEST_P(RefusedTransfer, FailsAndLeavesTheImage) {
    const RefusalCase& row = GetParam();
    const bool read = row.transfer == Transfer::Read;
    const DeviceId board = PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    EditTheWindow();
    const ConfigImage image = frame->Image();
    const auto states = ControlStates();
    if (!row.refusedReport)
        platform.Unplug(board);
    else if (read)
        platform.RefuseGet(board, *row.refusedReport);
    else
        platform.RefuseSend(board, *row.refusedReport);

    Click(read ? ids::WxButton3 : ids::WxButton1);

    const std::string refused =
        row.refusedReport ? std::to_string(*row.refusedReport) + " (Broken pipe)" : "1, 3, 4, 5, 6 (No such device)";
    EXPECT_EQ(Status(), read ? " Configuration upload failed" : " Configuration download failed: Refused reports: " + refused);
    EXPECT_EQ(frame->Image(), image);
    EXPECT_EQ(ControlStates(), states);
    if (read)
        EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::GetFeature),
                  (std::vector<std::uint8_t>{1, 3, 4, 5, 6, 1, 3, 4, 5, 6}));
    else
        EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::SendFeature), kAllReports);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedTransfer, testing::ValuesIn(RefusalCases()),
                         [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

TEST_F(DeviceTest, ReadWithoutBoardAsksNothing) {
    PlugDeniedBoard(platform, 0, "A1");
    Start();
    const ConfigImage image = frame->Image();
    Click(ids::WxButton3);
    EXPECT_EQ(Status(), " No devices present");
    EXPECT_EQ(frame->Image(), image);
    EXPECT_EQ(platform.FeatureRequestCount(0), 0u);
}

// --- Write ---

TEST_F(DeviceTest, WriteSendsTheFiveReportsOfTheImageShown) {
    const DeviceId board = PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    EditTheWindow();
    frame->Image().Modifier[63] = ModifierBit::Alt;
    frame->Image().UsageID[0] = 0x2C;
    frame->Image().Configuration[ConfigByte::FirmwareLow] = 99;  // the board keeps its own
    const ConfigImage image = frame->Image();
    const auto states = ControlStates();
    const ConfigImage boardBefore = platform.Memory(board);

    Click(ids::WxButton1);

    EXPECT_EQ(Status(), " Configuration download complete");
    EXPECT_EQ(RequestedReportIds(platform, board, RequestKind::SendFeature), kAllReports);
    for (const auto& request : platform.Requests(board)) {
        if (request.kind == RequestKind::SendFeature) {
            EXPECT_TRUE(request.answered) << int{request.reportId};
        }
    }
    EXPECT_EQ(platform.Memory(board), AfterWrite(boardBefore, image));
    EXPECT_EQ(platform.Memory(board).Configuration[ConfigByte::FirmwareLow], 1);
    EXPECT_EQ(frame->Image(), image);
    EXPECT_EQ(ControlStates(), states);
}

// --- Interfaces that are not boards ---

class NonBoardInterfaces : public DeviceTest, public testing::WithParamInterface<bool> {};

TEST_P(NonBoardInterfaces, NeverReceiveARequest) {
    platform.ListEveryInterface(GetParam());
    std::vector<DeviceId> others;
    const std::pair<std::uint16_t, std::uint16_t> foreignIds[] = {{kBoardVendorId, 0xFE7B}, {0x04D9, kBoardProductId}, {0x046D, 0xC52B}};
    int n = 0;
    for (const auto& [vendor, product] : foreignIds) {
        SimulatedPlatform::DeviceSetup setup;
        setup.path = PathOf(n++);
        setup.vendorId = vendor;
        setup.productId = product;
        setup.serialNumber = "A1";
        others.push_back(platform.Plug(setup));
        boards.push_back(PlugBoard(n++, serials[boards.size()], SampleBoardMemory(1)));
    }

    Start();
    Click(ids::WxButton5);
    for (int position = 0; position < 3; ++position) {
        Pick(Choice(ids::Selection), position);
        Click(ids::WxButton3);
        EXPECT_EQ(Status(), " Configuration upload complete");
        Click(ids::WxButton1);
        EXPECT_EQ(Status(), " Configuration download complete");
    }

    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"A1", "B2", "C3"}));
    for (const DeviceId other : others) EXPECT_EQ(platform.Requests(other).size(), 0u) << "device " << other;
    for (const DeviceId board : boards) EXPECT_GT(platform.FeatureRequestCount(board), 0u) << "board " << board;
}

INSTANTIATE_TEST_SUITE_P(Platforms, NonBoardInterfaces, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& row) { return row.param ? "ListingEveryInterface" : "Filtering"; });

}  // namespace
}  // namespace velkor::test
