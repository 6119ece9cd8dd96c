// Board discovery, the board list, and Read and Write.
#include <wx/button.h>
#include <wx/choice.h>

#include <string>

#include "frame/VelkorFrm.h"
#include "frame/WindowLayout.h"

namespace velkor {
namespace {

// One line that tells a missing access rule from a busy or vanished board:
// the node and the system's reason, and where to read about the rule.
std::string OpenFailureText(const std::string& path, const std::string& reason, bool denied) {
    return " Can't open " + path + ": " + reason + (denied ? " (see README)" : "");
}

// One line for boards that came or went: a board that would not open says
// why, as at start.
std::string PlugStatus(const PlugNews& news) {
    const DiscoveryResult& found = news.discovery;
    if (found.boardsUnopened > 0) return OpenFailureText(found.openFailedPath, found.openError, found.accessDenied);
    if (!news.added.empty()) {
        const std::string text = news.added.size() == 1 ? " " + news.added.front().DisplayName() + " plugged in"
                                                        : " " + std::to_string(news.added.size()) + " boards plugged in";
        return news.pressRead ? text + ": press Read to show it" : text;
    }
    if (news.removed.size() == 1) return " " + news.removed.front().DisplayName() + " unplugged";
    if (news.removed.size() > 1) return " " + std::to_string(news.removed.size()) + " boards unplugged";
    return {};
}

// The status after a transfer; a board that another velkor holds says so.
std::string TransferStatus(const TransferResult& result, const char* complete, const char* failed) {
    if (!result.lockFailure.empty()) return " " + result.lockFailure;
    return result.Succeeded() ? complete : failed;
}

}  // namespace

void VelkorFrm::HIDInit() {
    const DiscoveryResult found = link_.Discover();
    ShowBoardList();
    EnableBoardButtons();
    if (link_.MemberHit() > 0) {
        SetStatus(wxString::Format(link_.MemberHit() == 1 ? " %d device present" : " %d devices present", link_.MemberHit())
                      .utf8_str());
    } else if (found.boardsUnopened > 0) {
        // Boards are there but would not open (on Linux, mostly the hidraw node's permissions).
        SetStatus(OpenFailureText(found.openFailedPath, found.openError, found.accessDenied).c_str());
    } else {
        SetStatus(" No devices present");
    }
}

void VelkorFrm::EnableBoardButtons() {
    // A board pulled out while in use keeps Read and Write, which say it is gone.
    const bool enable = link_.MemberHit() > 0 || link_.LostBoard().has_value();
    WxButton1->Enable(enable);
    WxButton3->Enable(enable);
}

void VelkorFrm::BoardsChanged() {
    if (!InitFlag) return;  // the first activation lists whatever is there by then
    if (eventDepth_ > 0) {  // a question may be open over the board list
        plugging_.Defer();
        return;
    }
    const PlugNews news = plugging_.Relist(HasUnwrittenChanges());
    if (!news.listChanged) return;
    ShowBoardList();
    EnableBoardButtons();
    const std::string status = PlugStatus(news);
    bool readFailed = false;
    if (news.readBoard) {
        CancelArming();  // the board's keys replace the slots; none waits for a key
        readFailed = !ReadFeatureReports();  // its failure is the news then
    }
    if (!status.empty() && !readFailed) SetStatus(status.c_str());
    ShowTitleAndBoard();
}

bool VelkorFrm::AdoptListedBoard() {
    if (link_.SelectedPosition()) return true;
    // Never another board in place of the one pulled out while in use.
    if (link_.MemberHit() == 0 || link_.LostBoard()) return false;
    link_.Select(static_cast<std::size_t>(link_.MemberHit() - 1));
    ShowBoardList();
    return link_.SelectedPosition().has_value();
}

void VelkorFrm::ShowBoardList() {
    Selection->Clear();
    for (const BoardEntry& board : link_.Boards()) Selection->Append(wxString::FromUTF8(board.DisplayName()));
    const auto selected = link_.SelectedPosition();
    Selection->SetSelection(selected ? static_cast<int>(*selected) : wxNOT_FOUND);
}

void VelkorFrm::ShowTitleAndBoard() {
    // The title names the selected board in full, which the board list may
    // have to shorten; unwritten changes that came from that board need not
    // name it twice.
    // A board pulled out while in use is still the one the window shows.
    const auto selected = link_.SelectedPosition();
    const auto& lost = link_.LostBoard();
    const std::string board = selected ? link_.Boards()[*selected].DisplayName() : lost ? lost->DisplayName() : std::string();
    TitleSource source{board, edits_.TitleSuffix(image_),
                       Selection != nullptr};  // Windows sends the frame events while it is being made
    const std::string boardPart = source.board.empty() ? std::string() : " \u2014 " + source.board;  // an em dash
    if (!source.board.empty() && source.changes == boardPart + " *") source.changes = " *";
    if (titleSource_ == source) return;
    titleSource_ = source;

    SetTitle(wxGetTranslation(layout::kTitle) + wxString::FromUTF8(boardPart + source.changes));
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
    if (position != inUse && !MayDropChanges()) {
        Selection->SetSelection(inUse);
        return;
    }
    const auto& boards = link_.Boards();
    const std::string path = static_cast<std::size_t>(position) < boards.size() ? boards[static_cast<std::size_t>(position)].path : "";
    switch (link_.Select(static_cast<std::size_t>(position))) {
        case SelectOutcome::Selected:
            break;
        case SelectOutcome::OpenFailed:
            SetStatus(OpenFailureText(path, link_.LastError(), link_.LastOpenDenied()).c_str());
            break;
        case SelectOutcome::NotFound:
            Selection->SetSelection(inUse);
            SetStatus(" Selected device not found");
            return;
    }
    StartHistoryAfresh();
}

void VelkorFrm::WxButton3Click(wxCommandEvent&) {
    CancelArming();  // the board's keys replace the slots; none waits for a key
    if (link_.MemberHit() == 0 || (!link_.SelectedPosition() && link_.LostBoard())) {
        SetStatus(link_.LostBoard() ? " Selected device not found" : " No devices present");
        return;
    }
    if (!MayDropChanges()) return;
    // A board that came to a window without one: Read is how the user takes it.
    if (!AdoptListedBoard()) {
        SetStatus(" Selected device not found");
        return;
    }
    ReadFeatureReports();
}

bool VelkorFrm::ReadFeatureReports() {
    const TransferResult result = link_.Fetch(image_);
    UpdateButtons();
    SetStatus(TransferStatus(result, " Configuration upload complete", " Configuration upload failed").c_str());
    if (result.Succeeded()) ImageCameFromBoard();
    return result.Succeeded();
}

}  // namespace velkor
