#include "frame/BoardPlugging.h"

#include <wx/intl.h>
#include <wx/log.h>

namespace velkor {

wxString NoBoardToUseText(const BoardLink& link) {
    if (link.MemberHit() == 0) return _(" No devices present");
    if (link.SelectedPosition() || !link.LostBoard()) return {};
    return wxString::Format(_(" %s is unplugged: plug it in again, or pick another board"),
                            wxString::FromUTF8(link.LostBoard()->DisplayName()));
}

void BoardPlugging::Watch(const MakeWatcher& makeWatcher, BoardWatcher::Changed boardsChanged) {
    if (!makeWatcher) return;
    gather_.Bind(wxEVT_TIMER, [boardsChanged = std::move(boardsChanged)](wxTimerEvent&) { boardsChanged(); });
    watcher_ = makeWatcher([this] { gather_.StartOnce(kGatherMs); });  // each news starts the wait anew
    if (!watcher_) return;
    // Refresh still finds every board: a watcher that cannot watch is worth
    // a line in the log, not a status text.
    if (!watcher_->Problem().empty()) wxLogDebug("%s", wxString::FromUTF8(watcher_->Problem()));
    loopWatch_ = WatchInEventLoop(*watcher_);
}

PlugNews BoardPlugging::Relist(bool unwrittenChanges) {
    const bool noneListedBefore = link_.MemberHit() == 0;
    RelistResult relisted = link_.Relist();
    PlugNews news;
    if (watcher_) {
        // Only the latest counts: the status shows how the folder is now.
        const auto folderNews = watcher_->TakeFolderNews();
        if (!folderNews.empty()) {
            news.folder = folderNews.back();
            news.folderPath = watcher_->Folder();
        }
    }
    if (!relisted.Changed()) return news;
    news.listChanged = true;
    news.added = relisted.added;
    news.removed = relisted.removed;
    news.discovery = relisted.discovery;
    if (link_.SelectedPosition() || news.added.empty()) return news;

    const auto& boards = link_.Boards();
    // The board that was in use comes back: in use again, wherever it is
    // now, and not read: the window still shows what the user had.  A board
    // without a serial number cannot be told from another that came in its
    // place (at its very node, even): the user picks it, and Write asks.
    if (const auto& lost = link_.LostBoard(); lost && !lost->serialNumber.empty()) {
        for (const BoardEntry& came : news.added) {
            if (came.serialNumber != lost->serialNumber) continue;
            for (std::size_t i = 0; i < boards.size(); ++i)
                if (boards[i] == came) {
                    link_.Select(i);
                    return news;
                }
        }
    }
    if (!noneListedBefore) return news;
    // Read now means the board that came, not the one that went.
    link_.ForgetLostBoard();
    // As at start: the board found last is the one in use, and the list,
    // the status and Read all name it.
    link_.Select(boards.size() - 1);
    if (!link_.SelectedPosition()) return news;
    news.pressRead = unwrittenChanges;
    news.readBoard = !unwrittenChanges;
    return news;
}

}  // namespace velkor
