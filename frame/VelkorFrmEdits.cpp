// Edits: every event that changes the image is one, shown in the title
// while unwritten, asked about before it is dropped, undone and redone.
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
        if (plugging_.TakeDeferred()) BoardsChanged();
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

bool VelkorFrm::MayDropChanges() { return !HasUnwrittenChanges() || services_.Ask().AskDiscardChanges(); }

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

}  // namespace velkor
