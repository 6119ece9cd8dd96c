// Write: the board's configuration is backed up first, the image sent, and
// the board read back, so that the status line never claims a write that
// did not happen.
#include <string>

#include "device/BoardWrite.h"
#include "frame/VelkorFrm.h"
#include "frame/WriteReasonText.h"

namespace velkor {
namespace {

// Two entries name one board when their serial numbers agree; a board
// without one can only be told by its path and its plug there: another
// board may have been plugged in at that path since.
bool SameBoard(const ImageOrigin& origin, const BoardEntry& board) {
    if (!origin.name.empty() && origin.name != kNoSerialNumberText) return origin.name == board.DisplayName();
    return origin.path == board.path && origin.plugIdentity == board.plugIdentity;
}

// The status after a write: what came of it, and why when it failed.
wxString WriteStatus(const BoardWriteReport& write) {
    switch (write.stage) {
        case WriteStage::LockFailed: return " " + wxGetTranslation(wxString::FromUTF8(write.lockFailure));
        case WriteStage::BackupFailed: return _(" Write cancelled: nothing written");
        case WriteStage::NotVerified: return _(" Configuration download complete (not verified)");
        case WriteStage::Verified: return _(" Configuration download complete");
        case WriteStage::SendRefused:
        case WriteStage::ReadBackRefused:
        case WriteStage::Mismatch: break;
    }
    // What the device layer found, in the window's words.
    return wxString::Format(_(" Configuration download failed: %s"), WriteReasonText(write.Failure()));
}

// Reports were sent, and not all of them are known to have arrived.
bool MayHoldAMix(WriteStage stage) {
    return stage == WriteStage::SendRefused || stage == WriteStage::ReadBackRefused || stage == WriteStage::Mismatch;
}

}  // namespace

void VelkorFrm::WxButton1Click(wxCommandEvent&) { WriteToBoard(); }

bool VelkorFrm::WriteToBoard() {
    // Write is disabled without boards, but closing may still ask for it.
    if (const wxString noBoard = NoBoardToUseText(link_); !noBoard.empty()) {
        SetStatus(noBoard);
        return false;
    }
    // A board that came to a window without one: the one discovery would
    // take, which the question below names when the image is another's.
    if (!AdoptListedBoard()) {
        SetStatus(_(" Selected device not found"));
        return false;
    }
    if (RefusedForTiming(true)) return false;
    if (!ConfirmTargetBoard()) {
        SetStatus(_(" Write cancelled: nothing written"));
        return false;
    }
    BoardWriteOptions options;
    // A board that cannot be read must still be recoverable by a write.
    options.writeWithoutBackup = [this] { return services_.Ask().AskWriteWithoutBackup(); };
    // A backup loaded to be restored is not pruned by the backup this write makes.
    if (edits_.Origin().kind == ImageOrigin::Kind::File) options.sourceFile = edits_.Origin().path;
    options.notes = notes_;
    // The image stays what the user meant to write, whatever the board keeps.
    const BoardWriteReport write = WriteBoard(link_, image_, services_.Backups(), options);
    SetStatus(WriteStatus(write));
    if (write.stage == WriteStage::Verified) {
        // The board written holds what is shown now: the title names it,
        // unless the image came from a file, which holds it too.
        if (edits_.Origin().kind == ImageOrigin::Kind::Board) {
            edits_.CameFrom(BoardInUse(), Shown());
        } else {
            edits_.Settle(Shown());
        }
    }
    if (MayHoldAMix(write.stage))
        services_.Ask().TellWriteFailed(WriteReasonText(write.Failure()), wxString::FromUTF8(write.backupPath));
    return write.stage == WriteStage::Verified;
}

bool VelkorFrm::ConfirmTargetBoard() {
    const ImageOrigin& origin = edits_.Origin();
    const auto position = link_.SelectedPosition();
    // An image from a file goes to any board: that is how a configuration is cloned.
    if (origin.kind != ImageOrigin::Kind::Board || !position) return true;
    const BoardEntry& target = link_.Boards()[*position];
    if (SameBoard(origin, target)) return true;
    return services_.Ask().AskWriteToOtherBoard(wxString::FromUTF8(origin.name), wxString::FromUTF8(target.DisplayName()));
}

}  // namespace velkor
