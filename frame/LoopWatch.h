// Hooks a board watcher into the window's event loop, so that the loop
// wakes only when the watcher has something: its descriptor, its window
// messages, or (for a watcher that can only look) a timer.  One file per
// toolkit: generic/ (descriptors through wxWidgets' event-loop sources),
// msw/ (window messages need nothing).
#pragma once

#include <memory>

#include "device/BoardWatcher.h"

namespace velkor {

class LoopWatch {
public:
    virtual ~LoopWatch() = default;
};

// Calls watcher.Dispatch() from the event loop whenever it has something,
// until the returned object is destroyed.
std::unique_ptr<LoopWatch> WatchInEventLoop(BoardWatcher& watcher);

}  // namespace velkor
