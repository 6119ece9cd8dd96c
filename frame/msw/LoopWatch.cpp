// Windows: the system's notifications arrive as window messages, which the
// window's own message loop delivers; only the simulator's folder, which a
// watcher here can only look at, needs a timer.
#include <wx/timer.h>

#include "frame/LoopWatch.h"

namespace velkor {
namespace {

class PollWatch final : public LoopWatch, private wxTimer {
public:
    explicit PollWatch(BoardWatcher& watcher) : watcher_(watcher) {
        Start(static_cast<int>(kWatchPollInterval.count()));
    }

private:
    void Notify() override { watcher_.Dispatch(); }
    BoardWatcher& watcher_;
};

}  // namespace

std::unique_ptr<LoopWatch> WatchInEventLoop(BoardWatcher& watcher) {
    if (watcher.HowToWake() == BoardWatcher::WakeUp::Poll) return std::make_unique<PollWatch>(watcher);
    return std::make_unique<LoopWatch>();
}

}  // namespace velkor
