// What the window does when boards come or go by themselves: it lists them
// afresh and keeps everything else as the user left it.  It never drops an
// unwritten change, never writes, and never puts another board in use while
// one is: only a window that had no board listed takes the one that came (the
// one found last of several; it reads it, as at start, when nothing unwritten
// would be lost, and else waits for Read), and the board in use that was
// pulled out is taken again, unread, when it comes back (told by its serial
// number and its plug: one without a serial is never taken for another).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>
#include <wx/timer.h>

#include "device/BoardLink.h"
#include "device/BoardWatcher.h"
#include "frame/LoopWatch.h"

namespace velkor {

// What a change of the boards came to, for the window to show.
struct PlugNews {
    bool listChanged = false;        // the board list is shown afresh
    std::vector<BoardEntry> added;   // in list order
    std::vector<BoardEntry> removed;
    DiscoveryResult discovery;       // of the new boards: those that would not open, and why
    bool readBoard = false;          // the board now in use is read, as at start
    // Boards came to a window with nothing listed but unwritten changes: the
    // one found last is in use, unread, until Read shows it.
    bool pressRead = false;
    // What became of the simulator's folder since the last relisting, the
    // latest news of it, and the folder as it was given; none: nothing.
    std::optional<BoardWatcher::FolderNews> folder;
    std::string folderPath;
};

// Why Read and Write have no board to use, as the status says it: none is
// listed, or the one in use is unplugged (and how to go on); nothing when
// there is a board to use.
wxString NoBoardToUseText(const BoardLink& link);

class BoardPlugging {
public:
    using MakeWatcher = std::function<std::unique_ptr<BoardWatcher>(BoardWatcher::Changed)>;

    explicit BoardPlugging(BoardLink& link) : link_(link) {}

    // Starts watching with the watcher makeWatcher makes (none: no watching),
    // calling boardsChanged from the event loop when boards may have changed:
    // once the watcher has been quiet for kGatherMs, so that boards a hub
    // brings (or takes) one after another are one change, told in one line.
    static constexpr int kGatherMs = 150;
    void Watch(const MakeWatcher& makeWatcher, BoardWatcher::Changed boardsChanged);

    // Lists the boards afresh and decides what the window does about it.
    // unwrittenChanges: the window holds changes that a read would drop.
    PlugNews Relist(bool unwrittenChanges);

    // A change that came while the window was busy with an event (a question
    // open, a write under way) waits until that event is done.
    void Defer() { deferred_ = true; }
    bool TakeDeferred() { return std::exchange(deferred_, false); }

private:
    BoardLink& link_;
    std::unique_ptr<BoardWatcher> watcher_;
    std::unique_ptr<LoopWatch> loopWatch_;  // after the watcher: it goes first
    wxTimer gather_;
    bool deferred_ = false;
};

}  // namespace velkor
