#include "bench/ToolkitLoop.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

namespace velkor::bench {
namespace {

constexpr int kIdleTimeoutMs = 5000;

// Ends the loop at the first idle event, or at the time-out if none comes.
class FirstIdleStop {
public:
    explicit FirstIdleStop(wxEventLoopBase& loop) : loop_(loop) {}

    void OnIdle(wxIdleEvent& event) {
        event.Skip();
        Stop();
    }
    void OnTimeout(wxTimerEvent&) {
        timedOut = true;
        Stop();
    }
    bool timedOut = false;

private:
    void Stop() {
        if (!stopped_ && loop_.IsRunning()) loop_.ScheduleExit();
        stopped_ = true;
    }
    wxEventLoopBase& loop_;
    bool stopped_ = false;
};

}  // namespace

bool RunUntilFirstIdle() {
    wxGUIEventLoop loop;
    FirstIdleStop stop(loop);
    wxTimer timeout;
    timeout.Bind(wxEVT_TIMER, &FirstIdleStop::OnTimeout, &stop);
    wxTheApp->Bind(wxEVT_IDLE, &FirstIdleStop::OnIdle, &stop);
    timeout.StartOnce(kIdleTimeoutMs);
    loop.Run();
    timeout.Stop();
    wxTheApp->Unbind(wxEVT_IDLE, &FirstIdleStop::OnIdle, &stop);
    return !stop.timedOut;
}

bool RunUntilSettled() {
    wxStopWatch watch;
    while (watch.Time() < kIdleTimeoutMs) {
        DrainEvents();
        if (!wxTheApp->ProcessIdle()) return true;
    }
    return false;
}

void DrainEvents() {
    // Yielding needs an active loop; main keeps one active for the whole run.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_ALL);
    wxTheApp->ProcessPendingEvents();
}

void Activate(wxTopLevelWindow& window) {
    wxActivateEvent event(wxEVT_ACTIVATE, true, window.GetId());
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
}

void DestroyWindow(wxTopLevelWindow* window) {
    window->Destroy();
    DrainEvents();
    wxTheApp->ProcessIdle();  // deletes the windows destroyed above
}

}  // namespace velkor::bench
