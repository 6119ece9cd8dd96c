// Windows: the system's notifications arrive as window messages, which the
// window's own message loop delivers; only the simulator's folder, which a
// watcher here can only look at, needs a timer.
#include "frame/LoopWatch.h"
#include "frame/PollWatch.h"

namespace velkor {

std::unique_ptr<LoopWatch> WatchInEventLoop(BoardWatcher& watcher) {
    if (watcher.HowToWake() == BoardWatcher::WakeUp::Poll) return std::make_unique<PollWatch>(watcher);
    return std::make_unique<LoopWatch>();
}

}  // namespace velkor
