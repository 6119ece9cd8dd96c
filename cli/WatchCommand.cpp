// watch: a line for each board plugged in or pulled out, for scripts that
// serve boards one after another as they are plugged in.  Boards present
// when it starts are not announced: only what changes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EscapedField.h"
#include "device/BoardLink.h"
#include "device/PlatformFactory.h"

namespace velkor::cli {
namespace {

// Written at once: the reader acts on each line as it comes.  Fields are
// separated by tabs only, so that a shell splits a serial number with a
// space in it right; and none is empty, since a shell that splits at tabs
// takes two for one: a board without a serial number is named as messages
// name it.
WatchWrite PrintEvent(const char* event, const BoardEntry& board) {
    errno = 0;  // for EndOfOutput: a platform's failed write may leave it as it was
    return WriteWhileWatching(std::string(event) + "\t" + EscapeField(board.DisplayName()) + "\t" +
                              EscapePath(board.path) + "\n");
}

// The exit code of a line that did not go out: 0 interrupted, 1 lost, said
// so with the system's reason.  Named, since watch heads a pipeline whose
// other commands share its standard error.
int EndOfOutput(WatchWrite written) {
    if (written == WatchWrite::Interrupted) return 0;
    const int error = errno;
    if (error != 0)
        std::fprintf(stderr, "velkor-cli: %s (%s)\n", kCannotWriteOutputText, std::strerror(error));
    else
        std::fprintf(stderr, "velkor-cli: %s\n", kCannotWriteOutputText);
    return 1;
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
                return EndOfOutput(written);
        ReportUnopened(news.discovery);
        for (const BoardEntry& board : news.added) {
            if (const WatchWrite written = PrintEvent("added", board); written != WatchWrite::Written)
                return EndOfOutput(written);
            // --once serves one board: the others of a hub plugged in are the next run's.
            if (once) return 0;
        }
    }
}

}  // namespace velkor::cli
