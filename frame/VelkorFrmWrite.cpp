// Write: the board's configuration is backed up first, the image sent, and
// the board read back, so that the status line never claims a write that
// did not happen.
#include <ctime>

#include "frame/VelkorFrm.h"

namespace velkor {
namespace {

// Two entries name one board when their serial numbers agree; a board
// without one can only be told by its path.
bool SameBoard(const ImageOrigin& origin, const BoardEntry& board) {
    if (!origin.name.empty() && origin.name != kNoSerialNumberText) return origin.name == board.DisplayName();
    return origin.path == board.path;
}

}  // namespace

void VelkorFrm::WxButton1Click(wxCommandEvent&) { WriteToBoard(); }

bool VelkorFrm::WriteToBoard() {
    if (link_.MemberHit() == 0) {  // Write is disabled then, but closing may still ask for it
        SetStatus(" No devices present");
        return false;
    }
    if (const char* problem = TimingProblem()) {
        SetStatus(problem);
        return false;
    }
    if (!ConfirmTargetBoard()) {
        SetStatus(" Write cancelled: nothing written");
        return false;
    }
    // The backup, the sends and the read-back are one turn on the board: no
    // other velkor writes in between, and a board another one is using is
    // said to be busy before anything is asked or sent.
    const BoardLink::LockScope turn(link_);
    if (!turn.Failure().empty()) {
        SetStatus((" " + turn.Failure()).c_str());
        return false;
    }
    if (!BackUpBoard()) {
        SetStatus(" Write cancelled: nothing written");
        return false;
    }
    // The image stays what the user meant to write, whatever the board keeps.
    const bool written = link_.Send(image_).Succeeded() && link_.Verify(image_).Matches();
    SetStatus(written ? " Configuration download complete" : " Configuration download failed");
    if (written) edits_.Settle(image_);
    return written;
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

bool VelkorFrm::BackUpBoard() {
    const auto position = link_.SelectedPosition();
    ConfigImage previous;
    bool kept = false;
    if (position && link_.Fetch(previous).Succeeded())
        kept = services_.Backups().Keep(link_.Boards()[*position].DisplayName(), previous, std::time(nullptr)).Kept();
    // A board that cannot be read must still be recoverable by a write.
    return kept || services_.Ask().AskWriteWithoutBackup();
}

}  // namespace velkor
