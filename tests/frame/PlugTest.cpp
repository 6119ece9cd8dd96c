// Boards plugged in and pulled out while the window is open, on the folder
// simulator with its real watcher: a board's file added or removed is the
// plug.  The window lists what came and went and keeps what it shows.
#include <wx/app.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <chrono>
#include <fstream>
#include <filesystem>
#include <functional>
#include <memory>

#include "FrameFixture.h"
#include "device/FolderWatcher.h"
#include "device/simulated/DirectoryPlatform.h"
#include "file/ConfigFile.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;

class PlugTest : public FrameTest {
protected:
    PlugTest() {
        folder_ = fs::path(backupFolder) / "boards";
        fs::create_directory(folder_);
    }
    ~PlugTest() override { DiscardFrame(); }  // before the folder's platform goes

    // The window on the folder, watching it, started (and so reading the
    // board found last, if any).
    void StartOnFolder() {
        FrameServices services{folderPlatform_, &dialogs, &questions, &backups, &slotQuestions,
                               std::chrono::milliseconds(100)};
        const std::string folder = folder_.u8string();
        services.boardWatcher = [folder](BoardWatcher::Changed changed) { return MakeFolderWatcher(folder, std::move(changed)); };
        frame = new VelkorFrm(services, nullptr);
        frame->Show();
        Activate();
    }

    // A board file, written elsewhere and moved in: the board appears whole.
    void Plug(const std::string& serial, std::uint8_t seed) {
        const fs::path staged = fs::path(backupFolder) / (serial + ".xml");
        ASSERT_TRUE(SaveConfiguration(SampleBoardMemory(seed), staged.u8string()).saved);
        fs::rename(staged, folder_ / (serial + ".xml"));
    }
    void Unplug(const std::string& serial) { fs::remove(folder_ / (serial + ".xml")); }

    // Runs the event loop until the status line changes from what it shows
    // now; a watcher that never tells fails here instead of hanging.
    wxString NextStatus(const std::function<void()>& change) {
        const wxString before = Status();
        SetStatusMark();
        change();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (StatusBarText() == kMark && std::chrono::steady_clock::now() < giveUp) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        return StatusBarText() == kMark ? before : Status();
    }

    ConfigImage BoardImage(std::uint8_t seed) const { return AsFetchedFrom(SampleBoardMemory(seed)); }
    wxString Title() const { return frame->GetTitle(); }
    std::string InUse() const {
        const auto position = frame->Link().SelectedPosition();
        return position ? frame->Link().Boards()[*position].serialNumber : "";
    }
    void EditTheWindow() { TypeInto(ids::WxEdit1, "99"); }

private:
    static constexpr const char* kMark = " (waiting)";
    // A status no change of boards writes, so that a repeated text shows too.
    // A mark in the status bar itself, which the window's next status replaces.
    void SetStatusMark() {
        frame->GetStatusBar()->SetStatusText(kMark, 0);
    }
    wxString StatusBarText() const { return frame->GetStatusBar()->GetStatusText(0); }

protected:
    fs::path folder_;
    DirectoryPlatform folderPlatform_{(fs::path(backupFolder) / "boards").u8string()};
};

TEST_F(PlugTest, AnotherBoardIsListedAndTheWindowStaysAsItIs) {
    Plug("VK0001A7", 1);
    StartOnFolder();
    ASSERT_EQ(frame->Image(), BoardImage(1));
    EditTheWindow();
    const ConfigImage shown = frame->Image();

    EXPECT_EQ(NextStatus([&] { Plug("VK0003C4", 3); }), " VK0003C4 plugged in");
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"VK0001A7", "VK0003C4"}));
    EXPECT_EQ(InUse(), "VK0001A7");
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 0);
    EXPECT_EQ(frame->Image(), shown);
    EXPECT_TRUE(frame->HasUnwrittenChanges());

    EXPECT_EQ(NextStatus([&] { Unplug("VK0003C4"); }), " VK0003C4 unplugged");
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"VK0001A7"}));
    EXPECT_EQ(InUse(), "VK0001A7");
    EXPECT_EQ(frame->Image(), shown);
    EXPECT_TRUE(questions.asked.empty());
}

// Refresh after a board went lists what is there, and what the watcher saw
// already is not told again afterwards.
TEST_F(PlugTest, RefreshAfterAnUnplugSaysWhatIsThereAndStaysSo) {
    Plug("VK0001A7", 1);
    Plug("VK0002B3", 2);
    StartOnFolder();
    EXPECT_EQ(NextStatus([&] { Unplug("VK0001A7"); }), " VK0001A7 unplugged");
    Click(ids::WxButton5);
    EXPECT_EQ(Status(), " 1 device present");
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < settle) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    EXPECT_EQ(Status(), " 1 device present");
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"VK0002B3"}));
}

TEST_F(PlugTest, TheBoardInUseComesBackInUseAndUnread) {
    Plug("VK0001A7", 1);
    Plug("VK0002B3", 2);
    StartOnFolder();
    ASSERT_EQ(InUse(), "VK0002B3");
    EditTheWindow();
    const ConfigImage shown = frame->Image();
    const wxString title = Title();

    EXPECT_EQ(NextStatus([&] { Unplug("VK0002B3"); }), " VK0002B3 unplugged");
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"VK0001A7"}));
    EXPECT_EQ(InUse(), "");
    EXPECT_EQ(frame->Image(), shown);
    EXPECT_TRUE(frame->HasUnwrittenChanges());
    EXPECT_EQ(Title(), title);
    // Another board never takes its place behind the user's back; Read and
    // Write say what became of it, and how to go on.
    for (int button : {ids::WxButton1, ids::WxButton3}) {
        Click(button);
        EXPECT_EQ(Status(), " VK0002B3 is unplugged: plug it in again, or pick another board") << button;
    }
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(InUse(), "");
    EXPECT_EQ(frame->Image(), shown);

    // Back with other contents, perhaps at another node: in use, not read.
    EXPECT_EQ(NextStatus([&] { Plug("VK0002B3", 7); }), " VK0002B3 plugged in");
    EXPECT_EQ(InUse(), "VK0002B3");
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 1);
    EXPECT_EQ(frame->Image(), shown);
    EXPECT_EQ(Title(), title);
    Click(ids::WxButton3);  // the user decides: Read (and drops the changes)
    EXPECT_EQ(Status(), " Configuration upload complete");
    EXPECT_EQ(frame->Image(), BoardImage(7));
}

// The last board gone by itself leaves the window as Refresh would find it:
// none present, nothing to read or write; the board comes back in use.
TEST_F(PlugTest, TheLastBoardGoneLeavesNoneToReadOrWriteAsRefreshWould) {
    Plug("VK0001A7", 1);
    StartOnFolder();
    EXPECT_EQ(NextStatus([&] { Unplug("VK0001A7"); }), " No devices present");
    EXPECT_TRUE(ListedBoards().empty());
    for (int button : {ids::WxButton3, ids::WxButton1}) EXPECT_FALSE(Button(button)->IsEnabled()) << button;
    EXPECT_EQ(frame->Image(), BoardImage(1));
    EXPECT_EQ(NextStatus([&] { Plug("VK0001A7", 4); }), " VK0001A7 plugged in");
    EXPECT_EQ(InUse(), "VK0001A7");
    for (int button : {ids::WxButton3, ids::WxButton1}) EXPECT_TRUE(Button(button)->IsEnabled()) << button;
    EXPECT_EQ(frame->Image(), BoardImage(1)) << "back unread";

    EXPECT_EQ(NextStatus([&] { Unplug("VK0001A7"); }), " No devices present");
    Click(ids::WxButton5);
    EXPECT_EQ(Status(), " No devices present");
    for (int button : {ids::WxButton3, ids::WxButton1}) EXPECT_FALSE(Button(button)->IsEnabled()) << button;
}

TEST_F(PlugTest, TheFirstBoardIsReadAsAtStartUnlessChangesWouldBeLost) {
    StartOnFolder();
    ASSERT_EQ(Status(), " No devices present");
    EXPECT_EQ(NextStatus([&] { Plug("VK0003C4", 3); }), " VK0003C4 plugged in");
    EXPECT_EQ(InUse(), "VK0003C4");
    EXPECT_EQ(frame->Image(), BoardImage(3));
    EXPECT_FALSE(frame->HasUnwrittenChanges());
    EXPECT_TRUE(Button(ids::WxButton3)->IsEnabled());

    // Pulled out, changed, and another comes: listed only, until Read.
    EXPECT_EQ(NextStatus([&] { Unplug("VK0003C4"); }), " No devices present");
    EditTheWindow();
    const ConfigImage shown = frame->Image();
    EXPECT_EQ(NextStatus([&] { Plug("VK0005E6", 5); }), " VK0005E6 plugged in: press Read to show it");
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"VK0005E6"}));
    EXPECT_EQ(InUse(), "VK0005E6");  // in use, unread
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 0);
    EXPECT_EQ(frame->Image(), shown);
    EXPECT_TRUE(frame->HasUnwrittenChanges());
    Click(ids::WxButton3);
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"discard: Discard the changes and read VK0005E6?"}));
    EXPECT_EQ(InUse(), "VK0005E6");
    EXPECT_EQ(frame->Image(), BoardImage(5));
}

TEST_F(PlugTest, SeveralAtOnceAreOneLineAndListedInOrder) {
    Plug("VK0002B3", 2);
    StartOnFolder();
    // All three in place before the window looks: as a hub brings them.
    EXPECT_EQ(NextStatus([&] {
                  Plug("VK0004D5", 4);
                  Plug("VK0001A7", 1);
                  Plug("VK0003C4", 3);
              }),
              " 3 boards plugged in");
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"VK0001A7", "VK0002B3", "VK0003C4", "VK0004D5"}));
    EXPECT_EQ(InUse(), "VK0002B3");
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 1);
    EXPECT_EQ(frame->Image(), BoardImage(2));
}

// A hub brings its boards a few milliseconds apart, each a news of its own
// for the watcher: still one line, with every board counted, and the board
// it names is the one the list shows and Read reads.
TEST_F(PlugTest, BoardsComingMomentsApartAreOneLine) {
    const auto oneAfterAnother = [this](std::initializer_list<std::pair<const char*, std::uint8_t>> boards) {
        return [this, boards] {
            for (const auto& [serial, seed] : boards) {
                Plug(serial, seed);
                // The window's loop takes each one's news before the next comes.
                const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(10);
                while (std::chrono::steady_clock::now() < next) {
                    wxTheApp->Yield(true);
                    wxMilliSleep(1);
                }
            }
        };
    };
    Plug("VK0002B3", 2);
    StartOnFolder();
    EXPECT_EQ(NextStatus(oneAfterAnother({{"VK0004D5", 4}, {"VK0001A7", 1}, {"VK0003C4", 3}})), " 3 boards plugged in");
    EXPECT_EQ(InUse(), "VK0002B3");
    EXPECT_EQ(NextStatus([&] {
                  Unplug("VK0004D5");
                  wxMilliSleep(10);
                  Unplug("VK0001A7");
              }),
              " 2 boards unplugged");

    // The last board pulled out, the window changed, and two come: the one
    // found last is named, picked in the list and read by Read.
    EXPECT_EQ(NextStatus([&] {
                  Unplug("VK0002B3");
                  Unplug("VK0003C4");
              }),
              " No devices present");
    EditTheWindow();
    EXPECT_EQ(NextStatus(oneAfterAnother({{"VK0006F7", 6}, {"VK0005E6", 5}})), " 2 boards plugged in: press Read to show VK0006F7");
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"VK0005E6", "VK0006F7"}));
    EXPECT_EQ(InUse(), "VK0006F7");
    EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 1);
    EXPECT_TRUE(frame->HasUnwrittenChanges());
    Click(ids::WxButton3);
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"discard: Discard the changes and read VK0006F7?"}));
    EXPECT_EQ(frame->Image(), BoardImage(6));
}

TEST_F(PlugTest, FilesThatAreNoBoardsAreNotAnnounced) {
    Plug("VK0001A7", 1);
    StartOnFolder();
    // A write of the board replaces its file; other names are no boards.
    EXPECT_EQ(NextStatus([&] {
                  std::ofstream(fs::path(backupFolder) / "boards" / "notes.txt") << "x";
                  Plug("VK0001A7", 1);
                  Plug(".hidden", 2);
                  Plug("VK0002B3", 2);
              }),
              " VK0002B3 plugged in");
    EXPECT_EQ(ListedBoards(), (std::vector<wxString>{"VK0001A7", "VK0002B3"}));
    EXPECT_EQ(InUse(), "VK0001A7");
}

// The folder itself deleted and made again: the status says so, its board
// goes with it and, plugged into the new folder, comes back in use, unread.
TEST_F(PlugTest, TheFolderGoneAndBackIsSaidAndItsBoardsFollow) {
    Plug("VK0001A7", 1);
    StartOnFolder();
    ASSERT_EQ(InUse(), "VK0001A7");
    EditTheWindow();
    const ConfigImage shown = frame->Image();
    const wxString folder = wxString::FromUTF8(folder_.u8string());

    EXPECT_EQ(NextStatus([&] { fs::remove_all(folder_); }),
              " The board folder " + folder + " is gone; waiting for it to come back");
    EXPECT_TRUE(ListedBoards().empty());
    EXPECT_EQ(frame->Image(), shown);
    EXPECT_EQ(NextStatus([&] { fs::create_directory(folder_); }), " The board folder " + folder + " is back");
    EXPECT_EQ(NextStatus([&] { Plug("VK0001A7", 7); }), " VK0001A7 plugged in");
    EXPECT_EQ(InUse(), "VK0001A7");
    EXPECT_EQ(frame->Image(), shown);
    EXPECT_TRUE(frame->HasUnwrittenChanges());
}

// Boards swapped at one node while the window could not look (a question
// was open): both plugs reach one relisting, on simulated hidraw boards
// without serial numbers, which only their plug tells apart.
class SwappedNodeTest : public FrameTest {
protected:
    ~SwappedNodeTest() override { DiscardFrame(); }

    // The window on the simulated boards, told of a change only when the test says so.
    void StartTold() {
        FrameServices services{platform, &dialogs, &questions, &backups, &slotQuestions, std::chrono::milliseconds(100)};
        services.boardWatcher = [this](BoardWatcher::Changed changed) {
            tell_ = std::move(changed);
            return std::make_unique<ToldWatcher>();
        };
        frame = new VelkorFrm(services, nullptr);
        frame->Show();
        Activate();
    }
    // The window gathers what its watcher tells for a moment, then relists:
    // runs the event loop until it has.
    void TellBoardsChanged() {
        const wxString before = Status();
        tell_();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(BoardPlugging::kGatherMs * 20);
        while (Status() == before && std::chrono::steady_clock::now() < giveUp) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
    }

private:
    class ToldWatcher final : public BoardWatcher {
    public:
        ToldWatcher() : BoardWatcher(nullptr) {}
        WakeUp HowToWake() const override { return WakeUp::Poll; }
        void Dispatch() override {}
    };
    BoardWatcher::Changed tell_;
};

TEST_F(SwappedNodeTest, ABoardWithoutSerialNumberAtTheNodeOfTheOneInUseIsAnotherBoard) {
#ifdef _WIN32
    // Under Wine the window's gathering of a told change is not relisted
    // within the wait below; the board's plug is told apart on Linux alone.
    GTEST_SKIP() << "the told change is not relisted under Wine within the test's wait";
#endif
    const SimulatedPlatform::DeviceId first = PlugBoard(0, "", SampleBoardMemory(1));
    StartTold();
    ASSERT_EQ(Status(), " Configuration upload complete");
    platform.Unplug(first);
    const SimulatedPlatform::DeviceId second = PlugBoard(0, "", SampleBoardMemory(2));
    TellBoardsChanged();

    // Not in use: the window shows the first board's configuration.
    EXPECT_EQ(Status(), " (no serial number) plugged in");
    EXPECT_FALSE(frame->Link().SelectedPosition());
    Click(ids::WxButton1);
    EXPECT_EQ(Status(), " (no serial number) is unplugged: plug it in again, or pick another board");

    // Picked, it is another board to Write: answered no, nothing is written
    // and nothing is backed up.
    Pick(Choice(ids::Selection), 0);
    ASSERT_EQ(frame->Link().SelectedPosition(), 0u);
    questions.otherBoardAnswers = {false};
    Click(ids::WxButton1);
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"other board (no serial number) -> (no serial number)"}));
    EXPECT_EQ(Status(), " Write cancelled: nothing written");
    EXPECT_EQ(platform.FeatureRequestCount(second), 0u);
    EXPECT_TRUE(backups.ListAll().empty());
}

}  // namespace
}  // namespace velkor::test
