// Edits: every event that changes the image is one, shown in the title
// while unwritten, asked about before it is dropped, undone and redone.
#include <wx/choice.h>

#include <string>

#include "frame/edits/EditDescription.h"
#include "frame/VelkorFrm.h"
#include "frame/layout/WindowLayout.h"

namespace velkor {

bool VelkorFrm::ProcessEvent(wxEvent& event) {
    // Handlers raise events of their own (setting a field raises its text
    // event); only the outermost one is a whole edit.
    ++eventDepth_;
    const bool handled = wxFrame::ProcessEvent(event);
    if (--eventDepth_ == 0) {
        // What a field's text event changed continues the field's typed edit.
        edits_.NoteEvent(Shown(), event.GetEventType() == wxEVT_TEXT ? event.GetId() : 0);
        ShowTitleAndBoard();
        if (plugging_.TakeDeferred()) BoardsChanged();
    }
    return handled;
}

void VelkorFrm::StartHistoryAfresh() {
    edits_.StartAfresh(Shown());
    ShowTitleAndBoard();
}

ImageOrigin VelkorFrm::BoardInUse() const {
    const auto position = link_.SelectedPosition();
    ImageOrigin origin;
    origin.kind = ImageOrigin::Kind::Board;
    if (position) {
        origin.name = link_.Boards()[*position].DisplayName();
        origin.path = link_.Boards()[*position].path;
        origin.plugIdentity = link_.Boards()[*position].plugIdentity;
    }
    return origin;
}

bool VelkorFrm::MayDropChanges(const wxString& question) {
    return !HasUnwrittenChanges() || services_.Ask().AskDiscardChanges(question);
}

bool VelkorFrm::UndoOrRedo(const wxKeyEvent& event) {
    if (event.GetModifiers() != wxMOD_CONTROL && event.GetModifiers() != (wxMOD_CONTROL | wxMOD_SHIFT)) return false;
    const bool shift = (event.GetModifiers() & wxMOD_SHIFT) != 0;
    const int key = event.GetKeyCode();
    const bool undo = key == 'Z' && !shift;
    const bool redo = (key == 'Z' && shift) || (key == 'Y' && !shift);
    if (!undo && !redo) return false;
    const std::optional<AnnotatedImage> restored = undo ? edits_.Undo(Shown()) : edits_.Redo(Shown());
    if (!restored) {
        SetStatus(undo ? _(" Nothing to undo") : _(" Nothing to redo"));
        return true;
    }
    const std::string change = DescribeEdit(image_, restored->image);
    image_ = restored->image;
    notes_ = restored->notes;
    UpdateButtons();
    const wxString done = undo ? _(" Edit undone") : _(" Edit redone");
    SetStatus(change.empty() ? done : done + ": " + wxString::FromUTF8(change));
    return true;
}

}  // namespace velkor
