// watch: a line for each board plugged in or pulled out, for scripts that
// serve boards one after another as they are plugged in.  Boards present
// when it starts are not announced: only what changes.
#include <cstdio>
#include <memory>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EscapedField.h"
#include "device/BoardLink.h"
#include "device/PlatformFactory.h"

namespace velkor::cli {
namespace {

// Flushed at once: the reader acts on each line as it comes.
bool PrintEvent(const char* event, const BoardEntry& board) {
    std::fprintf(stdout, "%s %s\t%s\n", event, EscapeField(board.serialNumber).c_str(), EscapePath(board.path).c_str());
    return std::fflush(stdout) == 0;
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
        if (!changed) continue;
        const RelistResult news = link.Relist();
        for (const BoardEntry& board : news.removed)
            if (!PrintEvent("removed", board)) return 1;
        ReportUnopened(news.discovery);
        for (const BoardEntry& board : news.added)
            if (!PrintEvent("added", board)) return 1;
        if (once && !news.added.empty()) return 0;
    }
}

}  // namespace velkor::cli
