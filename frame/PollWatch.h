// A watcher that can only look (a folder where the system tells nothing)
// is asked on a timer; every toolkit's loop watch uses this one.
#pragma once

#include <wx/timer.h>

#include "frame/LoopWatch.h"

namespace velkor {

class PollWatch final : public LoopWatch, private wxTimer {
public:
    explicit PollWatch(BoardWatcher& watcher) : watcher_(watcher) { Start(static_cast<int>(kWatchPollInterval.count())); }

private:
    void Notify() override { watcher_.Dispatch(); }
    BoardWatcher& watcher_;
};

}  // namespace velkor
