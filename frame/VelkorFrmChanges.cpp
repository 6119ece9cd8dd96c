// What the window adds to the device link's trust: it notices every change
// of the image, shows unwritten changes in the title, asks before dropping
// them, and undoes and redoes edits.
#include <wx/choice.h>

#include "frame/VelkorFrm.h"
#include "frame/WindowLayout.h"

namespace velkor {

bool VelkorFrm::ProcessEvent(wxEvent& event) {
    // Handlers raise events of their own (setting a field raises its text
    // event); only the outermost one is a whole edit.
    ++eventDepth_;
    const bool handled = wxFrame::ProcessEvent(event);
    if (--eventDepth_ == 0) {
        edits_.NoteEvent(image_);
        ShowTitleAndBoard();
    }
    return handled;
}

void VelkorFrm::StartHistoryAfresh() {
    edits_.StartAfresh(image_);
    ShowTitleAndBoard();
}

void VelkorFrm::ImageCameFromBoard() {
    const auto position = link_.SelectedPosition();
    ImageOrigin origin;
    origin.kind = ImageOrigin::Kind::Board;
    if (position) {
        origin.name = link_.Boards()[*position].DisplayName();
        origin.path = link_.Boards()[*position].path;
    }
    edits_.CameFrom(origin, image_);
    StartHistoryAfresh();
}

bool VelkorFrm::MayDropChanges() { return !HasUnwrittenChanges() || questions_->AskDiscardChanges(); }

bool VelkorFrm::UndoOrRedo(const wxKeyEvent& event) {
    if (event.GetModifiers() != wxMOD_CONTROL && event.GetModifiers() != (wxMOD_CONTROL | wxMOD_SHIFT)) return false;
    const bool shift = (event.GetModifiers() & wxMOD_SHIFT) != 0;
    const int key = event.GetKeyCode();
    const bool undo = key == 'Z' && !shift;
    const bool redo = (key == 'Z' && shift) || (key == 'Y' && !shift);
    if (!undo && !redo) return false;
    const std::optional<ConfigImage> restored = undo ? edits_.Undo(image_) : edits_.Redo(image_);
    if (!restored) {
        SetStatus(undo ? " Nothing to undo" : " Nothing to redo");
        return true;
    }
    image_ = *restored;
    UpdateButtons();
    SetStatus(undo ? " Edit undone" : " Edit redone");
    return true;
}

bool VelkorFrm::MayClose() {
    if (!HasUnwrittenChanges()) return true;
    switch (questions_->AskBeforeClose()) {
        case CloseAnswer::Write:
            return WriteToBoard();
        case CloseAnswer::Discard:
            return true;
        case CloseAnswer::Cancel:
            break;
    }
    return false;
}

void VelkorFrm::OnClose(wxCloseEvent& event) {
    // A close that cannot be vetoed (the session ends) still closes.
    if (!MayClose() && event.CanVeto()) {
        event.Veto();
        return;
    }
    ShutDown();
}

void VelkorFrm::WxButton4Click(wxCommandEvent&) {
    if (MayClose()) ShutDown();
}

}  // namespace velkor
