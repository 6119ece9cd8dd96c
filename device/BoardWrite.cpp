#include "device/BoardWrite.h"

#include <ctime>
#include <optional>

#include "file/BackupStore.h"
#include "file/RememberedNames.h"

namespace velkor {
namespace {

// Fetches what the board in use holds and keeps it in backups under serial,
// the board's serial number; false, with the reason in report, when it could not.
bool BackUp(BoardLink& link, const BackupStore& backups, BoardWriteReport& report, std::string& serial) {
    ConfigImage previous;
    report.backupRead = link.Fetch(previous);
    const auto position = link.SelectedPosition();
    if (!report.backupRead.Succeeded() || !position) return false;
    serial = link.Boards()[*position].serialNumber;
    const RememberedNames names = RecallNames(backups, serial, previous);
    const KeepResult kept = backups.Keep(serial, previous, std::time(nullptr), names.notes);
    if (!kept.Kept()) {
        report.backupStoreError = kept.error;
        return false;
    }
    report.backupPath = kept.path;
    return true;
}

}  // namespace

namespace {

WriteFailure Refused(WriteFailure::Step step, const TransferResult& result) {
    WriteFailure failure;
    failure.step = step;
    failure.refusedReports = result.RefusedReports();
    failure.systemText = result.reason;
    return failure;
}

}  // namespace

WriteFailure BoardWriteReport::BackupFailure() const {
    if (!backupRead.Succeeded()) return Refused(WriteFailure::Step::BackupRead, backupRead);
    WriteFailure failure;
    if (!backupStoreError.empty()) {
        failure.step = WriteFailure::Step::BackupStore;
        failure.systemText = backupStoreError;
    }
    return failure;
}

WriteFailure BoardWriteReport::Failure() const {
    WriteFailure failure;
    switch (stage) {
        case WriteStage::LockFailed:
            failure.step = WriteFailure::Step::Lock;
            failure.systemText = lockFailure;
            break;
        case WriteStage::BackupFailed: return BackupFailure();
        case WriteStage::SendRefused: return Refused(WriteFailure::Step::Send, sent);
        case WriteStage::ReadBackRefused: return Refused(WriteFailure::Step::ReadBack, readBack.fetch);
        case WriteStage::Mismatch:
            failure.step = WriteFailure::Step::Comparison;
            failure.mismatches = readBack.mismatches;
            break;
        case WriteStage::NotVerified:
        case WriteStage::Verified: break;
    }
    return failure;
}

namespace {

// The write itself, up to its end; serial is the board's serial number
// once a backup was made.
BoardWriteReport WriteInTurns(BoardLink& link, const ConfigImage& image, const BackupStore& backups,
                              const BoardWriteOptions& options, std::string& serial) {
    BoardWriteReport report;
    // The backup, the send and the read-back are one turn on the board:
    // another velkor's write in between would make the read-back find its bytes.
    std::optional<BoardLink::LockScope> turn;
    const auto takeTurn = [&] {
        turn.emplace(link);
        report.lockFailure = turn->Failure();
        return report.lockFailure.empty();
    };
    if (!takeTurn()) return report;

    if (options.backup && !BackUp(link, backups, report, serial)) {
        // The question may stay open for long: meanwhile other velkors may use
        // the board, and this one takes a fresh turn once told to go on.
        turn.reset();
        if (!options.writeWithoutBackup || !options.writeWithoutBackup()) {
            report.stage = WriteStage::BackupFailed;
            return report;
        }
        if (!takeTurn()) return report;
    }

    report.sent = link.Send(image);
    if (!report.sent.Succeeded()) {
        report.stage = WriteStage::SendRefused;
        return report;
    }
    if (!options.verify) {
        report.stage = WriteStage::NotVerified;
        return report;
    }
    report.readBack = link.Verify(image);
    if (!report.readBack.fetch.Succeeded()) {
        report.stage = WriteStage::ReadBackRefused;
    } else {
        report.stage = report.readBack.mismatches.empty() ? WriteStage::Verified : WriteStage::Mismatch;
    }
    return report;
}

}  // namespace

BoardWriteReport WriteBoard(BoardLink& link, const ConfigImage& image, const BackupStore& backups,
                            const BoardWriteOptions& options) {
    std::string serial;
    BoardWriteReport report = WriteInTurns(link, image, backups, options, serial);
    // A board that may hold part of the image holds no configuration the
    // names are known to go with.
    if (const auto position = link.SelectedPosition(); position && report.stage != WriteStage::LockFailed &&
                                                       report.stage != WriteStage::BackupFailed) {
        const std::string& board = link.Boards()[*position].serialNumber;
        report.namesError = RememberNames(backups, board, image, report.Written() ? options.notes : Annotations{});
    }
    // Only now: a write that fails must leave every configuration the user
    // might want back, and the file being restored may be the oldest backup.
    if (!report.backupPath.empty()) backups.Prune(serial, {report.backupPath, options.sourceFile});
    return report;
}

}  // namespace velkor
