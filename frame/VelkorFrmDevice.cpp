// Board discovery, the board list, and Read and Write.
#include <wx/button.h>
#include <wx/choice.h>

#include <string>
#include <vector>

#include "file/RememberedNames.h"
#include "frame/Questions.h"
#include "frame/VelkorFrm.h"
#include "frame/layout/WindowLayout.h"

namespace velkor {
namespace {

// One line that tells a missing access rule from a busy or vanished board:
// the node and the system's reason, and where to read about the rule.
wxString OpenFailureText(const std::string& path, const std::string& reason, bool denied) {
    return wxString::Format(_(" Can't open %s: %s"), wxString::FromUTF8(path), wxString::FromUTF8(reason)) +
           (denied ? _(" (see README)") : wxString());
}

// One line for boards that came or went: a board that would not open says
// why, as at start; once the last is gone, that none is left, as Refresh
// would.  Of several that came to a window with unwritten changes, it names
// the one now in use, which Read shows.
wxString PlugStatus(const PlugNews& news, bool noneLeft, const wxString& inUse) {
    const DiscoveryResult& found = news.discovery;
    if (found.boardsUnopened > 0) return OpenFailureText(found.openFailedPath, found.openError, found.accessDenied);
    if (noneLeft) return _(" No devices present");
    const auto count = [](const std::vector<BoardEntry>& boards) { return static_cast<int>(boards.size()); };
    if (news.added.size() == 1) {
        const wxString text = wxString::Format(_(" %s plugged in"), wxString::FromUTF8(news.added.front().DisplayName()));
        return news.pressRead ? text + _(": press Read to show it") : text;
    }
    if (!news.added.empty() && news.pressRead)
        return wxString::Format(wxPLURAL(" %d board plugged in: press Read to show %s",
                                         " %d boards plugged in: press Read to show %s", count(news.added)),
                                count(news.added), inUse);
    if (!news.added.empty())
        return wxString::Format(wxPLURAL(" %d board plugged in", " %d boards plugged in", count(news.added)), count(news.added));
    if (news.removed.size() == 1) return wxString::Format(_(" %s unplugged"), wxString::FromUTF8(news.removed.front().DisplayName()));
    if (news.removed.size() > 1)
        return wxString::Format(wxPLURAL(" %d board unplugged", " %d boards unplugged", count(news.removed)), count(news.removed));
    return {};
}

// What became of the simulator's folder, when that is the news: its boards
// gone with it say no more than that, and boards that came with it are told
// as any that come.
wxString FolderStatus(const PlugNews& news, const wxString& plugStatus) {
    if (!news.folder) return plugStatus;
    const wxString folder = wxString::FromUTF8(news.folderPath);
    switch (*news.folder) {
        case BoardWatcher::FolderNews::Gone:
            return wxString::Format(_(" The board folder %s is gone; waiting for it to come back"), folder);
        case BoardWatcher::FolderNews::Back:
            return plugStatus.empty() ? wxString::Format(_(" The board folder %s is back"), folder) : plugStatus;
        case BoardWatcher::FolderNews::Replaced:
            return plugStatus.empty() ? wxString::Format(_(" The board folder %s is another folder now"), folder)
                                      : plugStatus;
    }
    return plugStatus;
}

// The status after a transfer; a board that another velkor holds says so.
wxString TransferStatus(const TransferResult& result, const wxString& complete, const wxString& failed) {
    if (!result.lockFailure.empty()) return " " + wxGetTranslation(wxString::FromUTF8(result.lockFailure));
    if (!result.Succeeded()) return failed;
    return result.note.empty() ? complete : complete + " (" + wxString::FromUTF8(result.note) + ")";
}

}  // namespace

void VelkorFrm::HIDInit() {
    const DiscoveryResult found = link_.Discover();
    commands_.ShowBoards(link_);
    EnableBoardButtons();
    if (link_.MemberHit() > 0) {
        SetStatus(wxString::Format(wxPLURAL(" %d device present", " %d devices present", link_.MemberHit()), link_.MemberHit()));
    } else if (found.boardsUnopened > 0) {
        // Boards are there but would not open (on Linux, mostly the hidraw node's permissions).
        SetStatus(OpenFailureText(found.openFailedPath, found.openError, found.accessDenied));
    } else {
        SetStatus(_(" No devices present"));
    }
}

void VelkorFrm::EnableBoardButtons() {
    // With no board listed there is nothing to read or write, whether the
    // last one went by itself or Refresh found none.
    commands_.EnableBoardButtons(link_.MemberHit() > 0);
}

void VelkorFrm::BoardsChanged() {
    if (!InitFlag) return;  // the first activation lists whatever is there by then
    if (eventDepth_ > 0) {  // a question may be open over the board list
        plugging_.Defer();
        return;
    }
    const PlugNews news = plugging_.Relist(HasUnwrittenChanges());
    if (!news.listChanged) {
        if (news.folder) SetStatus(FolderStatus(news, {}));
        return;
    }
    commands_.ShowBoards(link_);
    EnableBoardButtons();
    const auto selected = link_.SelectedPosition();
    const wxString inUse = selected ? wxString::FromUTF8(link_.Boards()[*selected].DisplayName()) : wxString();
    const wxString status = FolderStatus(news, PlugStatus(news, link_.MemberHit() == 0, inUse));
    bool readFailed = false;
    if (news.readBoard) {
        CancelArming();  // the board's keys replace the slots; none waits for a key
        readFailed = !ReadFeatureReports();  // its failure is the news then
    }
    if (!status.empty() && !readFailed) SetStatus(status);
    ShowTitleAndBoard();
}

bool VelkorFrm::AdoptListedBoard() {
    if (link_.SelectedPosition()) return true;
    // Never another board in place of the one pulled out while in use.
    if (link_.MemberHit() == 0 || link_.LostBoard()) return false;
    link_.Select(static_cast<std::size_t>(link_.MemberHit() - 1));
    commands_.ShowBoards(link_);
    return link_.SelectedPosition().has_value();
}

void VelkorFrm::ShowTitleAndBoard() {
    // The title names where the configuration shown came from, a board or a
    // file; the list's tooltip names the board picked in the list, in full,
    // which the list may have to shorten.  The two differ once another board
    // is picked and not read: Write's question then names both.
    const auto selected = link_.SelectedPosition();
    TitleSource source{edits_.TitleSuffix(Shown()), selected ? link_.Boards()[*selected].DisplayName() : std::string(),
                       commands_.BoardList() != nullptr};  // Windows sends the frame events while it is being made
    if (titleSource_ == source) return;
    titleSource_ = source;

    SetTitle(wxGetTranslation(layout::kTitle) + wxString::FromUTF8(source.origin));
    if (source.boardList) commands_.ShowPickedBoard(source.board);
}

void VelkorFrm::WxButton5Click(wxCommandEvent&) {
    // Only the device link is renewed: the image and the rest of the window
    // keep the configuration the user sees, so a Write sends what is shown.
    commands_.BoardList()->Clear();
    HIDInit();
}

void VelkorFrm::SelectionSelected(wxCommandEvent&) {
    CancelArming();
    wxChoice* list = commands_.BoardList();
    const int position = list->GetSelection();  // the user's pick
    const auto& boards = link_.Boards();
    if (position < 0 || static_cast<std::size_t>(position) >= boards.size()) return;
    // The list must keep naming the board that Read and Write use.
    const auto selected = link_.SelectedPosition();
    const int inUse = selected ? static_cast<int>(*selected) : wxNOT_FOUND;
    const wxString picked = wxString::FromUTF8(boards[static_cast<std::size_t>(position)].DisplayName());
    if (position != inUse && !MayDropChanges(wxString::Format(wxGetTranslation(kDiscardAndUseQuestion), picked))) {
        list->SetSelection(inUse);
        return;
    }
    const std::string path = boards[static_cast<std::size_t>(position)].path;
    const SelectResult selection = link_.Select(static_cast<std::size_t>(position));
    switch (selection.outcome) {
        case SelectOutcome::Selected:
            // The window still shows the other board's configuration.
            if (position != inUse) SetStatus(wxString::Format(_(" %s selected: press Read to show it"), picked));
            break;
        case SelectOutcome::OpenFailed:
            SetStatus(OpenFailureText(path, selection.reason, selection.accessDenied));
            break;
        case SelectOutcome::NotFound:
            list->SetSelection(inUse);
            SetStatus(_(" Selected device not found"));
            return;
    }
    StartHistoryAfresh();
}

void VelkorFrm::WxButton3Click(wxCommandEvent&) {
    CancelArming();  // the board's keys replace the slots; none waits for a key
    if (const wxString noBoard = NoBoardToUseText(link_); !noBoard.empty()) {
        SetStatus(noBoard);
        return;
    }
    // The question names the board Read uses, as the list does; with none
    // picked, the one Read would take (AdoptListedBoard), the last listed.
    const auto selected = link_.SelectedPosition();
    const auto& boards = link_.Boards();
    const wxString board = wxString::FromUTF8(boards[selected ? *selected : boards.size() - 1].DisplayName());
    if (!MayDropChanges(wxString::Format(wxGetTranslation(kDiscardAndReadQuestion), board))) return;
    // A board that came to a window without one: Read is how the user takes it.
    if (!AdoptListedBoard()) {
        SetStatus(_(" Selected device not found"));
        return;
    }
    ReadFeatureReports();
}

bool VelkorFrm::ReadFeatureReports() {
    const TransferResult result = link_.Fetch(image_);
    std::optional<RememberedNames> names;
    // The board keeps only bytes: its names are the ones last written with
    // exactly these bytes, or none.
    if (result.Succeeded()) {
        names = RecallNames(services_.Backups(), link_.SelectedSerialNumber(), image_);
        notes_ = names->notes;
    }
    UpdateButtons();
    if (names && names->match == RememberedNames::Match::Other) {
        SetStatus(WithStrokesLeft(_(" Configuration upload complete; it differs from the one last written with names, so none are shown")));
    } else {
        SetStatus(TransferStatus(result, WithStrokesLeft(_(" Configuration upload complete")), _(" Configuration upload failed")));
    }
    if (result.Succeeded()) {
        edits_.CameFrom(BoardInUse(), Shown());
        StartHistoryAfresh();
    }
    return result.Succeeded();
}

}  // namespace velkor
