#include "device/BoardWrite.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

#include "file/BackupStore.h"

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
    const KeepResult kept = backups.Keep(serial, previous, std::time(nullptr));
    if (!kept.Kept()) {
        report.backupStoreError = kept.error;
        return false;
    }
    report.backupPath = kept.path;
    return true;
}

}  // namespace

namespace {

// "report 4 bytes 7, 9; report 6 byte 2"; empty when nothing differs.
std::string MismatchList(const std::vector<ReportMismatch>& mismatches) {
    std::string list;
    for (const ReportMismatch& mismatch : mismatches) {
        if (!list.empty()) list += "; ";
        list += "report " + std::to_string(mismatch.reportId) + (mismatch.reportBytes.size() == 1 ? " byte " : " bytes ");
        for (std::size_t i = 0; i < mismatch.reportBytes.size(); ++i)
            list += (i ? ", " : "") + std::to_string(mismatch.reportBytes[i]);
    }
    return list;
}

}  // namespace

std::string RefusedReportsText(const char* prefix, const TransferResult& result) {
    std::string text = prefix;
    const std::vector<std::uint8_t> reports = result.RefusedReports();
    for (std::size_t i = 0; i < reports.size(); ++i) text += (i ? ", " : "") + std::to_string(reports[i]);
    if (!result.reason.empty()) text += " (" + result.reason + ")";
    return text;
}

std::string BoardWriteReport::BackupProblem() const {
    if (!backupRead.Succeeded()) return RefusedReportsText("Backup read refused: reports ", backupRead);
    if (!backupStoreError.empty()) return "Can't store the backup: " + backupStoreError;
    return std::string();
}

std::string BoardWriteReport::Reason() const {
    switch (stage) {
        case WriteStage::LockFailed: return lockFailure;
        case WriteStage::BackupFailed: return BackupProblem();
        case WriteStage::SendRefused: return RefusedReportsText("Refused reports: ", sent);
        case WriteStage::ReadBackRefused: return RefusedReportsText("Read-back refused: reports ", readBack.fetch);
        case WriteStage::Mismatch: return "Mismatch: " + MismatchList(readBack.mismatches);
        case WriteStage::NotVerified:
        case WriteStage::Verified: break;
    }
    return std::string();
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
    const BoardWriteReport report = WriteInTurns(link, image, backups, options, serial);
    // Only now: a write that fails must leave every configuration the user
    // might want back, and the file being restored may be the oldest backup.
    if (!report.backupPath.empty()) backups.Prune(serial, {report.backupPath, options.sourceFile});
    return report;
}

}  // namespace velkor
