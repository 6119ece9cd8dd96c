// The trusted write, stage by stage: what it reports, what the board was
// asked, and whether the board's previous configuration was kept first.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "TestImage.h"
#include "device/BoardLock.h"
#include "device/BoardWrite.h"
#include "device/simulated/SimulatedPlatform.h"
#include "file/BackupStore.h"
#include "file/ConfigFile.h"
#include "file/RememberedNames.h"

namespace velkor::test {
namespace {

using RequestKind = SimulatedPlatform::RequestKind;
using DeviceId = SimulatedPlatform::DeviceId;
using std::chrono::milliseconds;
namespace fs = std::filesystem;

constexpr const char* kSerial = "SN1";
constexpr const char* kPath = "/sim/board1";

// What a case may do to the board before the write.
enum class Trouble { None, Busy, RefusesGetOf4, RefusesSendsOf1And4, RefusesReadBack, KeepsReport4Bytes7And9 };
// What "write anyway?" says, when a caller can ask it at all.
enum class Answer { NoQuestion, No, Yes };

using Step = WriteFailure::Step;

// Why a case fails, as the report is to tell it.
WriteFailure Fails(Step step, std::vector<std::uint8_t> reports = {}, std::string systemText = {},
                   std::vector<ReportMismatch> mismatches = {}) {
    return {step, std::move(reports), std::move(mismatches), std::move(systemText)};
}

struct WriteCase {
    const char* name;
    Trouble trouble;
    bool storeFails;  // the store's folder lies under a regular file
    bool backup;
    bool verify;
    Answer answer;
    WriteStage stage;
    WriteFailure failure;  // in its system text, "@BOARD@" stands for the board's backup folder
    const char* requests;  // the board's feature requests in order: g a get, s a send
    bool asked;
    bool backupKept;
};

// Board SN1 in use, holding PatternImage(1); it is written PatternImage(100),
// which differs from it in every byte.
class BoardWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = platform.PlugBoard(kPath, std::string(kSerial), PatternImage(1));
        ASSERT_EQ(link.Discover().boardsListed, 1u);
    }

    // The board's feature requests so far, one letter each.
    std::string FeatureRequests() const {
        std::string letters;
        for (const auto& request : platform.Requests(board)) {
            if (request.kind == RequestKind::GetFeature) letters += 'g';
            if (request.kind == RequestKind::SendFeature) letters += 's';
        }
        return letters;
    }

    // A store that cannot make the board's folder: its own folder lies under a regular file.
    std::string UnusableStoreFolder() const {
        std::ofstream(folder.Path("file")) << "not a folder";
        return folder.Path("file") + "/backups";
    }

    TestFolder folder;
    SimulatedPlatform platform;
    BoardLink link{platform, milliseconds(0)};  // a board another velkor holds is busy at once
    DeviceId board = 0;
    const ConfigImage image = PatternImage(100);
};

class BoardWriteStageTest : public BoardWriteTest, public ::testing::WithParamInterface<WriteCase> {};

constexpr const char* kAll = "gggggsssssggggg";  // backup, send, read-back

const WriteCase kCases[] = {
    {"Verified", Trouble::None, false, true, true, Answer::Yes, WriteStage::Verified, {}, kAll, false, true},
    {"NotVerified", Trouble::KeepsReport4Bytes7And9, false, true, false, Answer::Yes, WriteStage::NotVerified, {},
     "gggggsssss", false, true},
    {"NoBackupWanted", Trouble::None, true, false, true, Answer::Yes, WriteStage::Verified, {}, "sssssggggg", false,
     false},
    {"LockBusy", Trouble::Busy, false, true, true, Answer::Yes, WriteStage::LockFailed,
     Fails(Step::Lock, {}, kBoardBusyText), "", false, false},
    {"BackupReadRefusedAndNotOverridden", Trouble::RefusesGetOf4, false, true, true, Answer::No,
     WriteStage::BackupFailed, Fails(Step::BackupRead, {4}, "Broken pipe"), "ggggg", true, false},
    // The read-back asks for report 4 too, so the write is not claimed.
    {"BackupReadRefusedAndOverridden", Trouble::RefusesGetOf4, false, true, true, Answer::Yes,
     WriteStage::ReadBackRefused, Fails(Step::ReadBack, {4}, "Broken pipe"), kAll, true, false},
    {"BackupNotStoredAndNotOverridden", Trouble::None, true, true, true, Answer::No, WriteStage::BackupFailed,
     Fails(Step::BackupStore, {}, "can't create @BOARD@ (Not a directory)"), "ggggg", true, false},
    {"BackupNotStoredWithNobodyToAsk", Trouble::None, true, true, true, Answer::NoQuestion, WriteStage::BackupFailed,
     Fails(Step::BackupStore, {}, "can't create @BOARD@ (Not a directory)"), "ggggg", false, false},
    {"BackupNotStoredAndOverridden", Trouble::None, true, true, true, Answer::Yes, WriteStage::Verified, {}, kAll,
     true, false},
    {"SendRefused", Trouble::RefusesSendsOf1And4, false, true, true, Answer::Yes, WriteStage::SendRefused,
     Fails(Step::Send, {1, 4}, "Broken pipe"), "gggggsssss", false, true},
    {"ReadBackRefused", Trouble::RefusesReadBack, false, true, true, Answer::Yes, WriteStage::ReadBackRefused,
     Fails(Step::ReadBack, {1, 3, 4, 5, 6}, "Broken pipe"), kAll, false, true},
    {"Mismatch", Trouble::KeepsReport4Bytes7And9, false, true, true, Answer::Yes, WriteStage::Mismatch,
     Fails(Step::Comparison, {}, "", {{4, {7, 9}}}), kAll, false, true},
};

TEST_P(BoardWriteStageTest, ReportsHowFarTheWriteGotAndWhy) {
    const WriteCase& c = GetParam();
    BoardLock other;  // another velkor's hold on the board
    switch (c.trouble) {
        case Trouble::None: break;
        case Trouble::Busy: ASSERT_EQ(other.Acquire(platform.LockTarget(kPath, kSerial)), BoardLock::Outcome::Locked); break;
        case Trouble::RefusesGetOf4: platform.RefuseGet(board, 4); break;
        case Trouble::RefusesSendsOf1And4:
            platform.RefuseSend(board, 1);
            platform.RefuseSend(board, 4);
            break;
        case Trouble::RefusesReadBack: platform.RefuseReadBack(board); break;
        case Trouble::KeepsReport4Bytes7And9:
            platform.KeepOldByte(board, 4, 7);
            platform.KeepOldByte(board, 4, 9);
            break;
    }
    const std::string storeFolder = c.storeFails ? UnusableStoreFolder() : folder.Path("backups");
    const BackupStore store(storeFolder);
    BoardWriteOptions options;
    options.backup = c.backup;
    options.verify = c.verify;
    int asked = 0;
    if (c.answer != Answer::NoQuestion) options.writeWithoutBackup = [&] {
        ++asked;
        return c.answer == Answer::Yes;
    };

    const BoardWriteReport report = WriteBoard(link, image, store, options);

    EXPECT_EQ(report.stage, c.stage);
    std::string systemText = c.failure.systemText;
    // As the system spells the folder: its separators differ on Windows.
    if (const auto at = systemText.find("@BOARD@"); at != std::string::npos)
        systemText.replace(at, 7, store.BoardFolder("SN1"));
    const WriteFailure failure = report.Failure();
    EXPECT_EQ(failure.step, c.failure.step);
    EXPECT_EQ(failure.refusedReports, c.failure.refusedReports);
    EXPECT_EQ(failure.mismatches, c.failure.mismatches);
    EXPECT_EQ(failure.systemText, systemText);
    EXPECT_EQ(report.Written(), c.stage == WriteStage::Verified || c.stage == WriteStage::NotVerified);
    EXPECT_EQ(FeatureRequests(), c.requests);
    EXPECT_EQ(asked, c.asked ? 1 : 0);
    if (std::string(c.requests).find('s') == std::string::npos) {
        EXPECT_EQ(platform.Memory(board), PatternImage(1));
    }

    ASSERT_EQ(report.backupPath.empty(), !c.backupKept) << report.backupPath;
    if (c.backupKept) {
        ASSERT_EQ(store.List(kSerial).size(), 1u);
        EXPECT_EQ(store.List(kSerial)[0].path, report.backupPath);
        ConfigImage kept;
        ASSERT_EQ(LoadConfiguration(report.backupPath, kept), LoadOutcome::Loaded);
        EXPECT_EQ(kept.Modifier, PatternImage(1).Modifier);  // what the board held, not what it was sent
        EXPECT_EQ(kept.UsageID, PatternImage(1).UsageID);
    } else {
        EXPECT_TRUE(store.List(kSerial).empty());
    }
    // A write that went on without its backup still says why there is none.
    const bool backupFailed = c.backup && !c.backupKept && c.stage != WriteStage::LockFailed;
    const WriteFailure backupFailure = report.BackupFailure();
    EXPECT_EQ(backupFailure.step == Step::None, !backupFailed) << backupFailure.systemText;
    if (c.stage == WriteStage::BackupFailed) {
        EXPECT_EQ(backupFailure.step, failure.step);
    }
}

INSTANTIATE_TEST_SUITE_P(EachStage, BoardWriteStageTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WriteCase>& row) { return std::string(row.param.name); });

struct PruneCase {
    const char* name;
    Trouble trouble;
    bool fromOldest;  // the image came from the oldest backup's file
    WriteStage stage;
};

class BoardWritePruneTest : public BoardWriteTest, public ::testing::WithParamInterface<PruneCase> {};

// Fifty backups kept, and the oldest written back to the board: whether the
// write is verified or fails, that file and the backup just made both stay.
TEST_P(BoardWritePruneTest, PruningAfterTheWriteSparesTheFileWrittenAndTheNewBackup) {
    const PruneCase& c = GetParam();
    const BackupStore store(folder.Path("backups"));
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < BackupStore::kKeptPerBoard; ++i)
        kept.push_back(store.Keep(kSerial, PatternImage(static_cast<std::uint8_t>(10 + i)), 1797240605).path);
    switch (c.trouble) {
        case Trouble::KeepsReport4Bytes7And9: platform.KeepOldByte(board, 4, 7); break;
        case Trouble::RefusesSendsOf1And4: platform.RefuseSend(board, 1); break;
        case Trouble::RefusesReadBack: platform.RefuseReadBack(board); break;
        default: break;
    }
    BoardWriteOptions options;
    ConfigImage written = image;
    if (c.fromOldest) {
        ASSERT_EQ(LoadConfiguration(kept.front(), written), LoadOutcome::Loaded);
        options.sourceFile = kept.front();
    }

    const BoardWriteReport report = WriteBoard(link, written, store, options);

    EXPECT_EQ(report.stage, c.stage) << report.Failure().systemText;
    const auto backups = store.List(kSerial);
    ASSERT_FALSE(backups.empty());
    EXPECT_EQ(backups.front().path, report.backupPath);
    EXPECT_EQ(fs::exists(fs::u8path(kept.front())), c.fromOldest);
    EXPECT_TRUE(fs::exists(fs::u8path(kept[1])));
    EXPECT_EQ(backups.size(), BackupStore::kKeptPerBoard + (c.fromOldest ? 1 : 0));
}

const PruneCase kPruneCases[] = {
    {"Verified", Trouble::None, true, WriteStage::Verified},
    {"Mismatch", Trouble::KeepsReport4Bytes7And9, true, WriteStage::Mismatch},
    {"SendRefused", Trouble::RefusesSendsOf1And4, true, WriteStage::SendRefused},
    {"ReadBackRefused", Trouble::RefusesReadBack, true, WriteStage::ReadBackRefused},
    {"FromNoBackup", Trouble::None, false, WriteStage::Verified},
};

INSTANTIATE_TEST_SUITE_P(EachEnd, BoardWritePruneTest, ::testing::ValuesIn(kPruneCases),
                         [](const ::testing::TestParamInfo<PruneCase>& row) { return std::string(row.param.name); });

// While "write anyway?" is open, the board is free for every other velkor;
// the write takes its turn again once told to go on.
TEST_F(BoardWriteTest, TheBoardIsNotLockedWhileTheQuestionIsOpen) {
    const BackupStore store(UnusableStoreFolder());
    BoardLink second(platform, milliseconds(0));
    ASSERT_EQ(second.Discover().boardsListed, 1u);
    BoardWriteOptions options;
    TransferResult fetchedMeanwhile;
    options.writeWithoutBackup = [&] {
        ConfigImage seen;
        fetchedMeanwhile = second.Fetch(seen);
        return true;
    };

    const BoardWriteReport report = WriteBoard(link, image, store, options);

    EXPECT_TRUE(fetchedMeanwhile.Succeeded()) << fetchedMeanwhile.lockFailure;
    EXPECT_EQ(report.stage, WriteStage::Verified);
    EXPECT_EQ(FeatureRequests(), "ggggg" "ggggg" "sssss" "ggggg");  // the second velkor's read in between
}

TEST_F(BoardWriteTest, ABoardTakenWhileTheQuestionIsOpenIsNotWritten) {
    const BackupStore store(UnusableStoreFolder());
    BoardLock other;
    BoardWriteOptions options;
    options.writeWithoutBackup = [&] { return other.Acquire(platform.LockTarget(kPath, kSerial), milliseconds(0)) == BoardLock::Outcome::Locked; };

    const BoardWriteReport report = WriteBoard(link, image, store, options);

    EXPECT_EQ(report.stage, WriteStage::LockFailed);
    EXPECT_EQ(report.Failure().step, Step::Lock);
    EXPECT_EQ(report.Failure().systemText, kBoardBusyText);
    EXPECT_EQ(FeatureRequests(), "ggggg");
    EXPECT_EQ(platform.Memory(board), PatternImage(1));
}

// The board keeps bytes only; the names written with them come back while
// it holds exactly those bytes, go into the backup of them, and are
// forgotten by a write without names or one that may have left part.
TEST_F(BoardWriteTest, NamesWrittenWithAnImageComeBackWhileTheBoardHoldsIt) {
    const BackupStore store(folder.Path("backups"));
    BoardWriteOptions options;
    options.notes.title = "C172 radio panel";
    options.notes.inputNames[ModuleInputIndex(1)] = "COM1 knob";
    options.notes.slotNotes[0] = "COM1 fine +";
    ASSERT_EQ(WriteBoard(link, image, store, options).stage, WriteStage::Verified);

    RememberedNames recalled = RecallNames(store, kSerial, platform.Memory(board));
    EXPECT_EQ(recalled.match, RememberedNames::Match::Same);
    EXPECT_EQ(recalled.notes, options.notes);
    ConfigImage otherFirmware = platform.Memory(board);
    otherFirmware.Configuration[ConfigByte::FirmwareLow] ^= 1;  // the board's own bytes count for nothing
    EXPECT_EQ(RecallNames(store, kSerial, otherFirmware).match, RememberedNames::Match::Same);
    EXPECT_EQ(RecallNames(store, kSerial, PatternImage(1)).match, RememberedNames::Match::Other);
    EXPECT_TRUE(RecallNames(store, kSerial, PatternImage(1)).notes.Empty());
    EXPECT_EQ(RecallNames(store, "SN2", platform.Memory(board)).match, RememberedNames::Match::NoneKept);

    // The next write backs up the named configuration with its names.
    BoardWriteOptions unnamed;
    const BoardWriteReport second = WriteBoard(link, PatternImage(101), store, unnamed);
    ASSERT_EQ(second.stage, WriteStage::Verified);
    ConfigImage backedUp;
    Annotations backupNotes;
    ASSERT_EQ(LoadConfiguration(second.backupPath, backedUp, nullptr, nullptr, &backupNotes), LoadOutcome::Loaded);
    EXPECT_TRUE(SameStoredBytes(backedUp, image));
    EXPECT_EQ(backupNotes, options.notes);
    EXPECT_EQ(RecallNames(store, kSerial, platform.Memory(board)).match, RememberedNames::Match::NoneKept);

    // Names that went with bytes the board may hold only a part of are not its names.
    ASSERT_EQ(WriteBoard(link, image, store, options).stage, WriteStage::Verified);
    platform.RefuseSend(board, 4);
    EXPECT_EQ(WriteBoard(link, PatternImage(102), store, options).stage, WriteStage::SendRefused);
    EXPECT_EQ(RecallNames(store, kSerial, platform.Memory(board)).match, RememberedNames::Match::NoneKept);
    EXPECT_FALSE(fs::exists(fs::u8path(store.BoardFolder(kSerial)) / "names.xml"));
}

}  // namespace
}  // namespace velkor::test
