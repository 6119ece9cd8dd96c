// The trusted write of a configuration to the board in use: take the board's
// lock, back up what it holds, send the five reports, read them back and
// compare.  The window and the command line both write through it; what
// came of it is data, which each words in its own language.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/BoardLink.h"
#include "model/Annotations.h"
#include "model/ConfigImage.h"

namespace velkor {

class BackupStore;

// How far a write got; every stage but the last two means it failed.
enum class WriteStage {
    LockFailed,       // the board's lock could not be had: nothing read or sent
    BackupFailed,     // the backup wanted was not made and nobody said to write anyway: nothing sent
    SendRefused,      // the board refused reports of the send
    ReadBackRefused,  // sent, but the board would not return reports of the read-back
    Mismatch,         // sent, but the board holds other bytes than the image
    NotVerified,      // sent and taken, not read back as asked
    Verified,         // sent, and the board holds every byte of the image
};

// Why a write failed, or why it went without a backup: where, which reports
// and bytes, and the system's own text, for each face to word.
struct WriteFailure {
    enum class Step {
        None,         // nothing failed
        Lock,         // the board's lock could not be had; systemText is the lock's text
        BackupRead,   // the board would not return refusedReports for the backup
        BackupStore,  // the backup could not be stored; systemText is the store's reason
        Send,         // the board refused refusedReports of the send
        ReadBack,     // the board would not return refusedReports of the read-back
        Comparison,   // the board holds other bytes than the image: see mismatches
    };
    Step step = Step::None;
    std::vector<std::uint8_t> refusedReports;  // in report order
    std::vector<ReportMismatch> mismatches;    // in report order
    // As the system (or the lock, or the store) gave it ("Broken pipe"); may
    // be empty.
    std::string systemText;
};

struct BoardWriteReport {
    WriteStage stage = WriteStage::LockFailed;
    std::string lockFailure;  // kBoardBusyText or the system's reason; see BoardLink::LockScope
    // The board's previous configuration, where it was kept; empty when no
    // backup was made.
    std::string backupPath;
    // Why the backup was not made: the reports the board would not return,
    // or (when they all came) the store's reason.  Kept also when the write
    // went on without a backup.
    TransferResult backupRead;
    std::string backupStoreError;
    TransferResult sent;
    ReadBackResult readBack;
    // Why the names written with the image could not be remembered for the
    // board (the store's reason); empty when they were, or nothing was written.
    std::string namesError;

    bool Written() const { return stage == WriteStage::NotVerified || stage == WriteStage::Verified; }
    // Why the write failed; Step::None when it did not.
    WriteFailure Failure() const;
    // Why no backup was made; Step::None when one was, or none was wanted.
    WriteFailure BackupFailure() const;
};

struct BoardWriteOptions {
    bool backup = true;
    bool verify = true;
    // Asked when the backup wanted could not be made: true writes anyway.
    // The board is not locked while it runs, since a question may stay open
    // for as long as the user likes.  None says no.
    std::function<bool()> writeWithoutBackup;
    // The file the image was loaded from, when it was: an old backup being
    // restored must survive the pruning that follows the new backup.
    std::string sourceFile;
    // The title, names and notes that go with the image: remembered for the
    // board once it holds the image, so that a Read brings them back.
    Annotations notes;
};

// Writes image to the board in use of link, backing up what it held into
// backups.  Nothing is sent when the backup wanted was not made and
// options.writeWithoutBackup did not say to go on.  Once the write has ended,
// verified or not, the board's oldest backups beyond those kept are removed,
// never the one just made nor options.sourceFile.  The backup keeps the
// names remembered for what the board held; a board written keeps
// options.notes as its names.
BoardWriteReport WriteBoard(BoardLink& link, const ConfigImage& image, const BackupStore& backups,
                            const BoardWriteOptions& options);

}  // namespace velkor
