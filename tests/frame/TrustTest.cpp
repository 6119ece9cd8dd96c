// What keeps the user's configuration safe in the window: the backed-up and
// verified Write, the questions before unwritten changes are dropped or sent
// to another board, the title that shows them, and undo and redo.
#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "device/BoardLock.h"
#include "file/ConfigFile.h"
#include "frame/TypedEdits.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {
namespace fs = std::filesystem;

using DeviceId = SimulatedPlatform::DeviceId;
using RequestKind = SimulatedPlatform::RequestKind;

// X hardware keycodes are evdev codes plus 8, so A is 30 + 8 = 38, Y is 29 and Z is 52.
constexpr unsigned kX11A = 30 + 8;
constexpr unsigned kX11Y = 21 + 8;
constexpr unsigned kX11Z = 44 + 8;
const SyntheticKey kUndo{'Z', kX11Z, wxMOD_CONTROL};
// Redo has two shortcuts, Ctrl+Shift+Z here and Ctrl+Y below. The undo and redo test alternates
// them to show that both walk the same history.
const SyntheticKey kRedo{'Z', kX11Z, wxMOD_CONTROL | wxMOD_SHIFT};
const SyntheticKey kRedoY{'Y', kX11Y, wxMOD_CONTROL};

class TrustTest : public FrameTest {
protected:
    // Lists what lies in the board's own subfolder of the backup folder. The error_code overloads
    // make a folder that does not exist an empty result instead of an exception, so tests can
    // assert that no backup was made. Directory order is unspecified, so callers check the size
    // before they take the first entry.
    std::vector<fs::path> BackupsOf(const std::string& serial) const {
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::directory_iterator it(fs::path(backupFolder) / serial, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            found.push_back(it->path());
        return found;
    }
    // Counts the feature reports sent to this board since it was plugged in. A complete write adds
    // 5, one for each of the reports 1, 3, 4, 5 and 6, so 0 means that nothing was sent and 5
    // means one whole write.
    std::size_t Sends(DeviceId board) const { return RequestedReportIds(platform, board, RequestKind::SendFeature).size(); }
    std::string Title() const { return frame->GetTitle().utf8_string(); }
};

// --- Write: backed up, then read back ---

TEST_F(TrustTest, WriteBacksUpTheBoardBeforeTheFirstSendAndReadsItBack) {
    const DeviceId board = PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    // A copy taken before the click, because the write replaces the board's memory and the backup
    // has to be compared with the old contents.
    const ConfigImage before = platform.Memory(board);
    TypeInto(ids::WxEdit1, "99");
    // Start has already read the board. Counting from here keeps those requests out of the
    // sequence checked below.
    const std::size_t requestsBefore = platform.Requests(board).size();

    Click(ids::WxButton1);

    EXPECT_EQ(Status(), " Configuration download complete");
    const auto requests = platform.Requests(board);
    std::vector<RequestKind> kinds;
    for (std::size_t i = requestsBefore; i < requests.size(); ++i) kinds.push_back(requests[i].kind);
    // The order is the point: five reads for the backup, five sends, five reads to verify. A send
    // ahead of the first five reads would overwrite settings that no file holds yet.
    std::vector<RequestKind> expected(5, RequestKind::GetFeature);  // the backup
    expected.insert(expected.end(), 5, RequestKind::SendFeature);
    expected.insert(expected.end(), 5, RequestKind::GetFeature);  // the read-back
    EXPECT_EQ(kinds, expected);
    const auto keptFiles = BackupsOf("A1");
    ASSERT_EQ(keptFiles.size(), 1u);
    ConfigImage kept;
    ASSERT_EQ(LoadConfiguration(keptFiles[0].string(), kept), LoadOutcome::Loaded);
    // The backup must hold the board's old Length of 21, not the 99 typed into the window.
    EXPECT_EQ(kept, AsFetchedFrom(before));
    EXPECT_FALSE(frame->HasUnwrittenChanges());
}

// Another velkor using the board: the window says so, asks nothing, sends nothing.
TEST_F(TrustTest, WriteToABoardAnotherVelkorHoldsSaysItIsBusy) {
    const DeviceId board = PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    TypeInto(ids::WxEdit1, "99");
    const std::size_t requestsBefore = platform.Requests(board).size();
    // The lock is taken after Start, so the window could read the board normally and it is the
    // Write that finds it held. The target must name the same board the window uses, or the two
    // locks would not conflict.
    BoardLock other;
    ASSERT_EQ(other.Acquire(platform.LockTarget("/dev/hidraw0", "A1")), BoardLock::Outcome::Locked);

    Click(ids::WxButton1);

    EXPECT_EQ(Status(), std::string(" ") + kBoardBusyText);
    // All requests are compared, not just sends: a busy board is not even read for a backup, which
    // is also why the backup list stays empty.
    EXPECT_EQ(platform.Requests(board).size(), requestsBefore);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(BackupsOf("A1").empty());
    EXPECT_TRUE(frame->HasUnwrittenChanges());

    // The second click writes without any retyping, so the refused attempt left the edit in the
    // window.
    other.Release();
    Click(ids::WxButton1);
    EXPECT_EQ(Status(), " Configuration download complete");
}

// The window keeps showing what the user meant to write.
TEST_F(TrustTest, ABoardThatKeepsAnOldByteOrRefusesTheReadBackFailsTheWrite) {
    for (const bool sticky : {true, false}) {
        SCOPED_TRACE(sticky ? "keeps report 4 byte 7" : "refuses the read-back");
        // The window of the previous pass goes first, so that Start opens a fresh one that finds
        // this pass's board.
        DiscardFrame();
        // Each pass has its own serial because the backup folder outlives the pass, and the check
        // below expects exactly one file for the board.
        const DeviceId board = PlugBoard(sticky ? 0 : 1, sticky ? "S1" : "R1", SampleBoardMemory(1));
        if (sticky) platform.KeepOldByte(board, 4, 7);
        else platform.RefuseReadBack(board);
        Start();
        // Index 32 + 6 = 38 counts from zero, hence slot 39. The XOR makes the new value differ
        // from the board's whatever the sample holds; with an equal value, a byte that keeps its
        // old contents would give no mismatch to report.
        frame->Image().Modifier[32 + 6] ^= ModifierBit::Alt;  // slot 39, report 4 byte 7
        TypeInto(ids::WxEdit1, "42");
        // Copied before the click, to show afterwards that a failed write does not replace the
        // window's image with what the board returned.
        const ConfigImage image = frame->Image();

        Click(ids::WxButton1);

        const std::string reason =
            sticky ? "Mismatch: report 4 byte 7" : "Read-back refused: reports 1, 3, 4, 5, 6 (Broken pipe)";
        EXPECT_EQ(Status(), " Configuration download failed: " + reason);
        // The board may hold a mix now: the message names the backup that restores it.
        const std::vector<fs::path> kept = BackupsOf(sticky ? "S1" : "R1");
        ASSERT_EQ(kept.size(), 1u);
        ASSERT_EQ(questions.told.size(), 1u);
        const std::string told = questions.told.front();
        // rfind with position 0 tests for a prefix: it yields 0 when the message starts with this
        // text. The path that follows is checked separately.
        EXPECT_EQ(told.rfind("write failed: " + reason + "; backup: ", 0), 0u) << told;
        // The separator "; backup: " is 10 characters long, so the substring starts at the path.
        // equivalent asks whether both paths lead to the same file, so a different spelling of the
        // path does not matter.
        EXPECT_TRUE(fs::equivalent(told.substr(told.find("; backup: ") + 10), kept.front())) << told;
        // The list of messages is shared by both passes, and the second one again expects exactly
        // one.
        questions.told.clear();
        EXPECT_EQ(frame->Image(), image);
        // All five reports go out in both cases, and no further sends follow the failure: the
        // window does not try to put the old values back by itself.
        EXPECT_EQ(Sends(board), 5u);
        EXPECT_TRUE(frame->HasUnwrittenChanges());
        platform.Unplug(board);
    }
}

// Load the oldest of fifty backups and Write it: the backup this write makes
// first does not push that file out, even when the write then fails.
TEST_F(TrustTest, WritingTheOldestOfFiftyBackupsKeepsItEvenWhenTheWriteFails) {
    const DeviceId board = PlugBoard(0, "A1", SampleBoardMemory(1));
    std::vector<std::string> kept;
    // Each image is different but the time is the same for all, so the oldest is the first one
    // kept, kept.front().
    for (std::uint8_t i = 0; i < BackupStore::kKeptPerBoard; ++i)
        kept.push_back(backups.Keep("A1", SampleBoardMemory(static_cast<std::uint8_t>(10 + i)), 1797240605).path);
    // The write fails after its backup and its sends, which is the moment when losing the loaded
    // file would hurt most.
    platform.RefuseReadBack(board);
    Start();
    dialogs.openAnswers.push_back(wxString::FromUTF8(kept.front()));
    Click(ids::WxButton2);  // Load

    Click(ids::WxButton1);

    EXPECT_EQ(Status().rfind(" Configuration download failed", 0), 0u) << Status();
    EXPECT_TRUE(fs::exists(fs::u8path(kept.front())));
    // One more than the usual limit: the new backup was added and none was removed to make room
    // for it.
    EXPECT_EQ(backups.List("A1").size(), BackupStore::kKeptPerBoard + 1);
}

TEST_F(TrustTest, WithoutABackupTheWindowAsksAndWritesOnlyWhenTold) {
    for (const bool writeAnyway : {false, true}) {
        SCOPED_TRACE(writeAnyway ? "write anyway" : "don't write");
        DiscardFrame();
        // Answers and recorded questions start empty in each pass, so the exact comparison below
        // sees this pass alone.
        questions = ScriptedQuestions();
        questions.noBackupAnswers.push_back(writeAnyway);
        const DeviceId board = PlugBoard(writeAnyway ? 1 : 0, "A1", SampleBoardMemory(1));
        Start();
        // Set after Start, so the window opens with a good image. The refusal then hits both the
        // read for the backup and the read-back.
        platform.RefuseGet(board, 4);  // the board cannot be read, so not backed up
        TypeInto(ids::WxEdit1, "42");

        Click(ids::WxButton1);

        EXPECT_EQ(questions.asked, std::vector<std::string>{"no backup"});
        EXPECT_EQ(Sends(board), writeAnyway ? 5u : 0u);
        // The board's memory is inspected directly, since a read through the window would be
        // refused: 42 if the reports were sent, the sample's 21 if not.
        EXPECT_EQ(platform.Memory(board).Configuration[ConfigByte::Length], writeAnyway ? 42 : 21);
        // The read-back cannot succeed either: the write is not claimed.
        EXPECT_EQ(Status(), writeAnyway ? " Configuration download failed: Read-back refused: reports 4 (Broken pipe)"
                                        : " Write cancelled: nothing written");
        // Nothing sent, nothing to tell; sent without a backup, no backup to name.
        EXPECT_EQ(questions.told, writeAnyway ? std::vector<std::string>{"write failed: Read-back refused: reports 4 (Broken pipe); backup: "}
                                              : std::vector<std::string>{});
        questions.told.clear();
        EXPECT_TRUE(BackupsOf("A1").empty());
        platform.Unplug(board);
    }
}

TEST_F(TrustTest, ABackupFolderThatCannotBeMadeAlsoAsks) {
    const DeviceId board = PlugBoard(0, "A1", SampleBoardMemory(1));
    // A plain file occupies the path where the board's folder would go, so the folder cannot be
    // created. Here the board reads well and it is storing the backup that fails. The temporary
    // stream closes at the end of the statement, before the window opens.
    std::ofstream(fs::path(backupFolder) / "A1") << "a file where the board's folder should be";
    questions.noBackupAnswers.push_back(false);
    Start();
    TypeInto(ids::WxEdit1, "42");

    Click(ids::WxButton1);

    EXPECT_EQ(questions.asked, std::vector<std::string>{"no backup"});
    EXPECT_EQ(Sends(board), 0u);
    EXPECT_EQ(Status(), " Write cancelled: nothing written");
}

// --- Unwritten changes ---

TEST_F(TrustTest, TitleShowsUnwrittenChangesAndWhereTheImageCameFrom) {
    PlugBoard(0, "VK0001A7", SampleBoardMemory(1));
    Start();
    EXPECT_EQ(Title(), "Keyboard Configuration Utility \u2014 VK0001A7");  // the board in use
    TypeInto(ids::WxEdit1, "99");
    EXPECT_EQ(Title(), "Keyboard Configuration Utility \u2014 VK0001A7 *");  // changes from it: named once
    // The star follows a comparison of values, not a record that something was typed: going 21,
    // 99, 21 ends with no star.
    TypeInto(ids::WxEdit1, "21");  // back to what the board holds
    EXPECT_EQ(Title(), "Keyboard Configuration Utility \u2014 VK0001A7");
    TypeInto(ids::WxEdit1, "99");
    Click(ids::WxButton1);
    EXPECT_EQ(Title(), "Keyboard Configuration Utility \u2014 VK0001A7");

    const std::string file = backupFolder + "/saved.xml";
    dialogs.saveAnswers.push_back(wxString(file));
    TypeInto(ids::WxEdit1, "98");
    Click(ids::WxButton6);
    EXPECT_EQ(Status(), " Configuration file saved");
    // Saving counts as keeping the changes although the board still holds 99 and not 98. The title
    // goes on naming the board, because saving does not change where the image came from.
    EXPECT_EQ(Title(), "Keyboard Configuration Utility \u2014 VK0001A7");  // saved is kept too
    dialogs.openAnswers.push_back(wxString(file));
    Click(ids::WxButton2);
    EXPECT_EQ(Title(), "Keyboard Configuration Utility \u2014 saved.xml");  // the file is shown now, not the board
    TypeInto(ids::WxEdit2, "3");
    EXPECT_EQ(Title(), "Keyboard Configuration Utility \u2014 saved.xml *");
    // This covers the Load above as well: the 98 was already in the file, so there was nothing to
    // ask about.
    EXPECT_TRUE(questions.asked.empty());
}

// Read, Load and a board pick ask only when there is something to lose;
// Cancel leaves everything as it was.
TEST_F(TrustTest, ReadLoadAndPickAskFirstOnlyWhenTheImageChanged) {
    const DeviceId a1 = PlugBoard(0, "A1", SampleBoardMemory(1));
    PlugBoard(1, "B2", SampleBoardMemory(2));
    const std::string file = backupFolder + "/x.xml";
    ASSERT_TRUE(SaveConfiguration(SampleBoardMemory(3), file));
    Start();  // B2, the last one found, is read
    // The baseline for proving that a cancelled pick does not read A1. It holds in later passes
    // too, although each pass ends by picking A1 and going back, because a pick selects a board
    // without reading it.
    const std::size_t readsOfA1 = RequestedReportIds(platform, a1, RequestKind::GetFeature).size();

    // Each question names what the answer would do.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string question;
    };
    const Step steps[] = {
        {"Read", [&] { Click(ids::WxButton3); }, "discard: Discard the changes and read B2?"},
        {"Load", [&] {
             // Queued inside the action because the action runs twice per pass. When the question
             // is answered with no, this answer stays unused and has to be cleared before the
             // second run.
             dialogs.openAnswers.push_back(wxString(file));
             Click(ids::WxButton2);
         }, "discard: Discard the changes and load a file?"},
        {"pick", [&] { Pick(Choice(ids::Selection), 0); }, "discard: Discard the changes and use A1?"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        questions = ScriptedQuestions();
        TypeInto(ids::WxEdit1, "77");
        questions.discardAnswers.push_back(false);
        const ConfigImage edited = frame->Image();

        step.act();  // cancelled

        EXPECT_EQ(questions.asked, std::vector<std::string>{step.question});
        EXPECT_EQ(frame->Image(), edited);
        // Index 1 is B2. For the cancelled pick this means that the selection is put back to the
        // board in use.
        EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 1);
        EXPECT_EQ(RequestedReportIds(platform, a1, RequestKind::GetFeature).size(), readsOfA1);
        dialogs.openAnswers.clear();

        questions.discardAnswers.push_back(true);
        step.act();  // discarded
        EXPECT_EQ(questions.asked, (std::vector<std::string>{step.question, step.question}));
        // A pick changes the board but does not read it, so the selection is what is checked here.
        // Read and Load replace the image and must leave no unwritten changes.
        if (std::string(step.name) == "pick") {
            EXPECT_EQ(Choice(ids::Selection)->GetSelection(), 0);
        } else {
            EXPECT_FALSE(frame->HasUnwrittenChanges());
        }
        // Back to B2 and read: once the window shows what the board holds,
        // nothing is lost and nobody asks.
        if (Choice(ids::Selection)->GetSelection() != 1) Pick(Choice(ids::Selection), 1);
        Click(ids::WxButton3);
        // Forgets what was asked on the way back to B2. From here the image is B2's own, and the
        // Read, Load and two picks that follow must raise no question.
        questions = ScriptedQuestions();
        Click(ids::WxButton3);
        dialogs.openAnswers.push_back(wxString(file));
        Click(ids::WxButton2);
        Pick(Choice(ids::Selection), 0);
        Pick(Choice(ids::Selection), 1);
        EXPECT_TRUE(questions.asked.empty());
        // The Load above left the file's image in the window; reading B2 lets the next pass start
        // from a board's image again.
        Click(ids::WxButton3);
    }
}

// --- Another board ---

TEST_F(TrustTest, WriteToAnotherBoardThanTheImageCameFromAsksFirst) {
    const DeviceId a1 = PlugBoard(0, "A1", SampleBoardMemory(1));
    const DeviceId b2 = PlugBoard(1, "B2", SampleBoardMemory(2));
    Start();  // the image is B2's
    // Picking A1 leaves B2's image in the window, which creates the mismatch that Write has to ask
    // about.
    Pick(Choice(ids::Selection), 0);
    questions.otherBoardAnswers = {false, true};

    Click(ids::WxButton1);
    EXPECT_EQ(Sends(a1), 0u);
    EXPECT_EQ(Status(), " Write cancelled: nothing written");
    Click(ids::WxButton1);
    EXPECT_EQ(Sends(a1), 5u);
    // The question came at both clicks, so the first refusal was not remembered as an answer for
    // the second.
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"other board B2 -> A1", "other board B2 -> A1"}));

    // A loaded file goes to any board without a question: that is cloning.
    const std::string file = backupFolder + "/x.xml";
    ASSERT_TRUE(SaveConfiguration(SampleBoardMemory(3), file));
    dialogs.openAnswers.push_back(wxString(file));
    Click(ids::WxButton2);
    questions = ScriptedQuestions();
    Click(ids::WxButton1);
    Pick(Choice(ids::Selection), 1);
    // The same loaded image now goes to a second board. Having been written to A1 does not tie it
    // to A1, so this Write does not ask either.
    Click(ids::WxButton1);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(Sends(b2), 5u);
}

// --- Undo and redo ---

TEST_F(TrustTest, UndoAndRedoStepThroughEveryKindOfEdit) {
    PlugBoard(0, "A1", SampleBoardMemory(1));
    const std::string file = backupFolder + "/x.xml";
    ASSERT_TRUE(SaveConfiguration(SampleBoardMemory(3), file));
    Start();
    EXPECT_FALSE(PressKey(kUndo));
    // The read at Start is not an undo step, so a new window has an empty history.
    EXPECT_EQ(Status(), " Nothing to undo");

    struct Edit {
        const char* name;
        std::function<void()> act;
    };
    // The order matters: edits[i - 1] leads from images[i - 1] to images[i], and both loops below
    // rely on that pairing.
    const Edit edits[] = {
        {"slot capture", [&] {
             Click(frame->SlotButton(1));
             PressKey({'A', kX11A, wxMOD_SHIFT});
         }},
        {"function", [&] { Pick(ModuleFunctionChoice(*frame, 1), 4); }},
        {"ratio", [&] { Pick(RatioChoice(*frame, 1), 6); }},
        {"switch function", [&] {
             wxChoice* choice = SwitchFunctionChoice(*frame, 18);
             // Moving on by one, modulo 3, picks a different entry whatever the sample holds, so
             // the edit is a real change.
             Pick(choice, (choice->GetSelection() + 1) % 3);
         }},
        {"timing", [&] { TypeInto(ids::WxEdit2, "123"); }},
        {"overrun", [&] { Click(ids::WxButton72); }},
        {"key set", [&] { Click(ids::WxButton71); }},
        {"load", [&] {
             dialogs.openAnswers.push_back(wxString(file));
             Click(ids::WxButton2);
         }},
    };
    // The window shows the restored image as a refresh from it would.
    auto expectWindowShowsImage = [&] {
        // Captured before the refresh, then compared with the window after it. The other way
        // round, the refresh would correct a stale control first and hide the difference.
        const WindowState shown = CaptureWindowState();
        frame->UpdateButtons();
        EXPECT_EQ(DescribeChanges(CaptureWindowState(), shown), "");
    };
    std::vector<ConfigImage> images{frame->Image()};
    for (const Edit& edit : edits) {
        edit.act();
        // An edit without effect would make no undo step, and the images would no longer line up
        // with the history.
        ASSERT_NE(frame->Image(), images.back()) << edit.name << " changed nothing";
        images.push_back(frame->Image());
    }
    // Eight edits give nine images, so i runs from 8 down to 1: the first undo takes back the load
    // and restores images[7]. Stopping above 0 also keeps the unsigned index from wrapping.
    for (std::size_t i = images.size() - 1; i > 0; --i) {
        SCOPED_TRACE(std::string("undo ") + edits[i - 1].name);
        EXPECT_FALSE(PressKey(kUndo));
        EXPECT_EQ(frame->Image(), images[i - 1]);
        expectWindowShowsImage();
    }
    for (std::size_t i = 1; i < images.size(); ++i) {
        SCOPED_TRACE(std::string("redo ") + edits[i - 1].name);
        // Odd steps use Ctrl+Shift+Z and even ones Ctrl+Y.
        EXPECT_FALSE(PressKey(i % 2 ? kRedo : kRedoY));
        EXPECT_EQ(frame->Image(), images[i]);
        expectWindowShowsImage();
    }
    PressKey(kRedo);
    EXPECT_EQ(Status(), " Nothing to redo");

    // A new edit after an undo ends the redo; a Read starts the history afresh.
    PressKey(kUndo);
    // The undo just before left one step to redo; this edit discards it.
    TypeInto(ids::WxEdit1, "55");
    PressKey(kRedo);
    EXPECT_EQ(Status(), " Nothing to redo");
    Click(ids::WxButton3);
    PressKey(kUndo);
    EXPECT_EQ(Status(), " Nothing to undo");
}

// A number typed key by key is one edit, closed by Enter, by leaving the
// field or by a pause; the status names what the step changed.
TEST_F(TrustTest, ATypedNumberIsOneUndoStepNamedInTheStatus) {
    PlugBoard(0, "A1", TestImage().Byte(ConfigByte::Length, 10).Byte(ConfigByte::Space, 5));
    // Set anew in each case, since each one opens a new window. The lambdas capture the variable
    // by reference and so use the current field.
    wxTextCtrl* length = nullptr;
    const auto type = [&](const char* digits) {
        // Each digit is appended separately, so the field reports a change per digit, as with real
        // typing.
        for (const char* digit = digits; *digit; ++digit) length->AppendText(wxString(*digit));
    };
    struct Case {
        const char* name;
        std::function<void()> closeEdit;  // after "2", before "50"
        std::vector<std::string> undone;  // the status after each undo
    };
    // Typed without a break, 2, 25 and 250 merge into one step from 10 to 250. If the edit is
    // closed after the 2, there are two steps, 10 to 2 and 2 to 250, and undo takes back the later
    // one first.
    const Case kCases[] = {
        {"typed on", [] {}, {" Edit undone: Length 250 \u2192 10 ms"}},
        {"Enter", [&] {
             wxKeyEvent enter(wxEVT_KEY_DOWN);
             enter.m_keyCode = WXK_RETURN;
             length->HandleWindowEvent(enter);
         }, {" Edit undone: Length 250 \u2192 2 ms", " Edit undone: Length 2 \u2192 10 ms"}},
        {"focus left", [&] {
             wxFocusEvent left(wxEVT_KILL_FOCUS, length->GetId());
             length->HandleWindowEvent(left);
         }, {" Edit undone: Length 250 \u2192 2 ms", " Edit undone: Length 2 \u2192 10 ms"}},
        {"pause", [] {
             // The sleep outlasts the pause by 100 ms but handles no events, so the timer can act
             // only once wxYield lets the event loop run.
             wxMilliSleep(TypedEdits::kPauseMilliseconds + 100);
             wxYield();  // the pause's timer goes off
         },
         {" Edit undone: Length 250 \u2192 2 ms", " Edit undone: Length 2 \u2192 10 ms"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DiscardFrame();
        Start();
        length = wxDynamicCast(Find(ids::WxEdit1), wxTextCtrl);
        // The emptied field does not become a step of its own: the expected texts go straight back
        // to 10.
        length->Clear();
        type("2");
        c.closeEdit();
        type("50");
        ASSERT_EQ(frame->Image().Configuration[ConfigByte::Length], 250);
        for (const std::string& status : c.undone) {
            EXPECT_FALSE(PressKey(kUndo));
            EXPECT_EQ(Status().utf8_string(), status);
        }
        EXPECT_EQ(frame->Image().Configuration[ConfigByte::Length], 10);
        EXPECT_EQ(length->GetValue(), "10");
        EXPECT_FALSE(PressKey(kRedo));
        // One redo repeats the earliest step alone: 10 to 250 when there was a single step,
        // otherwise 10 to 2.
        EXPECT_EQ(Status().utf8_string(),
                  c.undone.size() == 1 ? " Edit redone: Length 10 \u2192 250 ms" : " Edit redone: Length 10 \u2192 2 ms");
    }
}

TEST_F(TrustTest, WhileASlotIsArmedCtrlZIsAKeyLikeAnyOther) {
    PlugBoard(0, "A1", SampleBoardMemory(1));
    Start();
    TypeInto(ids::WxEdit1, "55");
    Click(frame->SlotButton(1));

    EXPECT_FALSE(PressKey(kUndo));

    // Letter usages start at 0x04 for A, so Z is 0x04 + 25 = 0x1D. Slot 1 is index 0.
    EXPECT_EQ(frame->Image().UsageID[0], 0x1D);  // Z
    EXPECT_EQ(frame->Image().Modifier[0], ModifierBit::Ctrl);
    // Still 55: the shortcut went into the slot and did not also undo the typed number.
    EXPECT_EQ(frame->Image().Configuration[ConfigByte::Length], 55);
}

}  // namespace
}  // namespace velkor::test
