// watch: a line for each board plugged in or pulled out, for scripts that
// serve boards one after another as they are plugged in.  Boards present
// when it starts are not announced: only what changes.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EscapedField.h"
#include "device/BoardLink.h"
#include "device/PlatformFactory.h"

namespace velkor::cli {
namespace {

// Written at once: the reader acts on each line as it comes.
WatchWrite PrintEvent(const char* event, const BoardEntry& board) {
    return WriteWhileWatching(std::string(event) + " " + EscapeField(board.serialNumber) + "\t" +
                              EscapePath(board.path) + "\n");
}

// On standard error, which people read: standard output keeps its lines
// for scripts, and the boards of a folder gone are its "removed" lines.
void ReportFolderNews(BoardWatcher& watcher) {
    const std::string folder = EscapePath(watcher.Folder());
    for (const BoardWatcher::FolderNews news : watcher.TakeFolderNews()) {
        switch (news) {
            case BoardWatcher::FolderNews::Gone:
                std::fprintf(stderr, "velkor-cli: the board folder %s is gone; waiting for it to come back\n", folder.c_str());
                break;
            case BoardWatcher::FolderNews::Back:
                std::fprintf(stderr, "velkor-cli: the board folder %s is back; watching it again\n", folder.c_str());
                break;
            case BoardWatcher::FolderNews::Replaced:
                std::fprintf(stderr, "velkor-cli: the board folder %s is another folder now; watching that one\n",
                             folder.c_str());
                break;
        }
    }
}

}  // namespace

int Watch(bool once) {
    const std::unique_ptr<HidPlatform> platform = MakePlatform();
    BoardLink link(*platform);
    bool changed = false;
    // Watching starts before the first listing, so that nothing plugged in
    // between is missed.
    const std::unique_ptr<BoardWatcher> watcher = MakeBoardWatcher([&changed] { changed = true; });
    if (!watcher->Problem().empty()) {
        std::fprintf(stderr, "%s\n", EscapePath(watcher->Problem()).c_str());
        return 1;
    }
    StopWaitingOnInterrupts();
    link.Discover();
    link.Close();  // nothing is read here: another velkor may use the boards meanwhile

    for (;;) {
        switch (WaitForWatcher(*watcher)) {
            case WatchWait::Interrupted: return 0;
            case WatchWait::Failed: std::perror("Can't wait for boards"); return 1;
            case WatchWait::Ready: break;
        }
        changed = false;
        watcher->Dispatch();
        ReportFolderNews(*watcher);
        if (!changed) continue;
        const RelistResult news = link.Relist();
        // Interrupted, the lines not yet written are dropped: whoever stops
        // watch asked for no more, and may read none.
        for (const BoardEntry& board : news.removed)
            if (const WatchWrite written = PrintEvent("removed", board); written != WatchWrite::Written)
                return written == WatchWrite::Interrupted ? 0 : 1;
        ReportUnopened(news.discovery);
        for (const BoardEntry& board : news.added)
            if (const WatchWrite written = PrintEvent("added", board); written != WatchWrite::Written)
                return written == WatchWrite::Interrupted ? 0 : 1;
        if (once && !news.added.empty()) return 0;
    }
}

}  // namespace velkor::cli
