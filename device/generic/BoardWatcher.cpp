// Systems whose device notifications are not reached yet (macOS): boards are
// listed at start and by Refresh only.  The watcher says so once and then
// waits on nothing, never costing a wake-up.
#include "device/BoardWatcher.h"

namespace velkor {
namespace {

class SilentBoardWatcher final : public BoardWatcher {
public:
    explicit SilentBoardWatcher(Changed boardsChanged) : BoardWatcher(std::move(boardsChanged)) {
        problem_ = "Boards plugged in are listed by Refresh only on this system";
    }
    // A descriptor of -1 is one that never turns ready.
    WakeUp HowToWake() const override { return WakeUp::Descriptor; }
    void Dispatch() override {}
};

}  // namespace

std::unique_ptr<BoardWatcher> MakeSystemBoardWatcher(BoardWatcher::Changed boardsChanged) {
    return std::make_unique<SilentBoardWatcher>(std::move(boardsChanged));
}

}  // namespace velkor
