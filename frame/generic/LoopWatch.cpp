// A descriptor becomes one of the event loop's sources (GLib's on GTK), a
// watcher that can only look gets a timer, window messages need nothing.
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include "frame/LoopWatch.h"
#include "frame/PollWatch.h"

namespace velkor {
namespace {

class DescriptorWatch final : public LoopWatch, private wxEventLoopSourceHandler {
public:
    explicit DescriptorWatch(BoardWatcher& watcher) : watcher_(watcher) {
        // In every loop the thread runs, modal ones included.
        if (watcher_.Descriptor() >= 0)
            source_ = wxEventLoopBase::AddSourceForFD(watcher_.Descriptor(), this,
                                                      wxEVENT_SOURCE_INPUT | wxEVENT_SOURCE_EXCEPTION);
    }
    ~DescriptorWatch() override { delete source_; }

private:
    void OnReadWaiting() override { watcher_.Dispatch(); }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override { watcher_.Dispatch(); }

    BoardWatcher& watcher_;
    wxEventLoopSource* source_ = nullptr;
};

}  // namespace

std::unique_ptr<LoopWatch> WatchInEventLoop(BoardWatcher& watcher) {
    switch (watcher.HowToWake()) {
        case BoardWatcher::WakeUp::Descriptor: return std::make_unique<DescriptorWatch>(watcher);
        case BoardWatcher::WakeUp::Poll: return std::make_unique<PollWatch>(watcher);
        case BoardWatcher::WakeUp::WindowMessages: break;
    }
    return std::make_unique<LoopWatch>();
}

}  // namespace velkor
