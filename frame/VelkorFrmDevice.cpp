// Board discovery, the board list, and Read and Write.
#include <wx/button.h>
#include <wx/choice.h>

#include <string>

#include "frame/Questions.h"
#include "frame/VelkorFrm.h"
#include "frame/WindowLayout.h"

namespace velkor {
namespace {

// One line that tells a missing access rule from a busy or vanished board:
// the node and the system's reason, and where to read about the rule.
wxString OpenFailureText(const std::string& path, const std::string& reason, bool denied) {
    return wxString::Format(_(" Can't open %s: %s"), wxString::FromUTF8(path), wxString::FromUTF8(reason)) +
           (denied ? _(" (see README)") : wxString());
}

// The status after a transfer; a board that another velkor holds says so.
wxString TransferStatus(const TransferResult& result, const wxString& complete, const wxString& failed) {
    if (!result.lockFailure.empty()) return " " + wxGetTranslation(wxString::FromUTF8(result.lockFailure));
    return result.Succeeded() ? complete : failed;
}

}  // namespace

void VelkorFrm::HIDInit() {
    const DiscoveryResult found = link_.Discover();
    ShowBoardList();
    const bool anyBoard = link_.MemberHit() > 0;
    WxButton1->Enable(anyBoard);
    WxButton3->Enable(anyBoard);
    if (anyBoard) {
        SetStatus(wxString::Format(wxPLURAL(" %d device present", " %d devices present", link_.MemberHit()), link_.MemberHit()));
    } else if (found.boardsUnopened > 0) {
        // Boards are there but would not open (on Linux, mostly the hidraw node's permissions).
        SetStatus(OpenFailureText(found.openFailedPath, found.openError, found.accessDenied));
    } else {
        SetStatus(_(" No devices present"));
    }
}

void VelkorFrm::ShowBoardList() {
    Selection->Clear();
    for (const BoardEntry& board : link_.Boards()) Selection->Append(wxString::FromUTF8(board.DisplayName()));
    const auto selected = link_.SelectedPosition();
    Selection->SetSelection(selected ? static_cast<int>(*selected) : wxNOT_FOUND);
}

void VelkorFrm::ShowTitleAndBoard() {
    // The title names where the configuration shown came from, a board or a
    // file; the list's tooltip names the board picked in the list, in full,
    // which the list may have to shorten.  The two differ once another board
    // is picked and not read: Write's question then names both.
    const auto selected = link_.SelectedPosition();
    TitleSource source{edits_.TitleSuffix(image_), selected ? link_.Boards()[*selected].DisplayName() : std::string(),
                       Selection != nullptr};  // Windows sends the frame events while it is being made
    if (titleSource_ == source) return;
    titleSource_ = source;

    SetTitle(wxGetTranslation(layout::kTitle) + wxString::FromUTF8(source.origin));
    if (!Selection) return;
    wxString tooltip = wxGetTranslation(layout::kBoardListTooltip);
    if (!source.board.empty()) tooltip += "\n" + wxString::FromUTF8(source.board);
    if (Selection->GetToolTipText() != tooltip) Selection->SetToolTip(tooltip);
}

void VelkorFrm::WxButton5Click(wxCommandEvent&) {
    // Only the device link is renewed: the image and the rest of the window
    // keep the configuration the user sees, so a Write sends what is shown.
    Selection->Clear();
    HIDInit();
}

void VelkorFrm::SelectionSelected(wxCommandEvent&) {
    CancelArming();
    const int position = Selection->GetSelection();
    if (position < 0) return;
    // The list must keep naming the board that Read and Write use.
    const auto selected = link_.SelectedPosition();
    const int inUse = selected ? static_cast<int>(*selected) : wxNOT_FOUND;
    const wxString picked = Selection->GetString(static_cast<unsigned>(position));
    if (position != inUse && !MayDropChanges(wxString::Format(wxGetTranslation(kDiscardAndUseQuestion), picked))) {
        Selection->SetSelection(inUse);
        return;
    }
    const auto& boards = link_.Boards();
    const std::string path = static_cast<std::size_t>(position) < boards.size() ? boards[static_cast<std::size_t>(position)].path : "";
    switch (link_.Select(static_cast<std::size_t>(position))) {
        case SelectOutcome::Selected:
            break;
        case SelectOutcome::OpenFailed:
            SetStatus(OpenFailureText(path, link_.LastError(), link_.LastOpenDenied()));
            break;
        case SelectOutcome::NotFound:
            Selection->SetSelection(inUse);
            SetStatus(_(" Selected device not found"));
            return;
    }
    StartHistoryAfresh();
}

void VelkorFrm::WxButton3Click(wxCommandEvent&) {
    CancelArming();  // the board's keys replace the slots; none waits for a key
    if (link_.MemberHit() == 0) {
        SetStatus(_(" No devices present"));
        return;
    }
    // The list names the board Read uses, as the question does.
    const wxString board = Selection->GetStringSelection();
    if (MayDropChanges(wxString::Format(wxGetTranslation(kDiscardAndReadQuestion), board))) ReadFeatureReports();
}

void VelkorFrm::ReadFeatureReports() {
    const TransferResult result = link_.Fetch(image_);
    UpdateButtons();
    SetStatus(TransferStatus(result, _(" Configuration upload complete"), _(" Configuration upload failed")));
    if (result.Succeeded()) ImageCameFromBoard();
}

}  // namespace velkor
