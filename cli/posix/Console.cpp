#include "cli/Console.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

namespace velkor::cli {
namespace {

// SIGHUP: the terminal was closed or the ssh link dropped, which asks the
// program to end no more urgently than SIGTERM does.  In this order the first
// pending one gives the exit code.
constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// The interrupts blocked by DeferInterrupts(): the others were ignored.
sigset_t gDeferred;

// A byte arrives here when an interruption came (the self-pipe way: poll
// cannot wait for a signal, but for a descriptor a handler writes to).
int gInterruptPipe[2] = {-1, -1};

extern "C" void NoteInterruptInPipe(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gInterruptPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void StopWaitingOnInterrupts() {
    if (::pipe(gInterruptPipe) != 0) return;
    for (int end : gInterruptPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, O_NONBLOCK);
    }
    for (int signal : kInterrupts) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) != 0) continue;
        // Those its caller had it ignore (a background job) stay ignored.
        if (!(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = NoteInterruptInPipe;
        sigemptyset(&action.sa_mask);
        // Not restarted: a write that blocks on a reader who reads no more
        // must give up when the interruption comes, for the program to end.
        action.sa_flags = 0;
        ::sigaction(signal, &action, nullptr);
    }
}

WatchWait WaitForWatcher(BoardWatcher& watcher) {
    const bool polls = watcher.HowToWake() == BoardWatcher::WakeUp::Poll;
    pollfd waits[2] = {{gInterruptPipe[0], POLLIN, 0}, {polls ? -1 : watcher.Descriptor(), POLLIN, 0}};
    const int timeout = polls ? static_cast<int>(kWatchPollInterval.count()) : -1;
    for (;;) {
        const int ready = ::poll(waits, 2, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return WatchWait::Failed;
        if (waits[0].revents) return WatchWait::Interrupted;
        return WatchWait::Ready;
    }
}

// Waits for room in the output as for the watcher's news: beside the
// interruption.  One that comes while a write blocks cuts it short (EINTR),
// and the next wait sees it.  Only output that fills up between the wait and
// the write (another writer of the pipe, a terminal's own buffering) could
// block that write past an interruption come in that instant.
WatchWrite WriteWhileWatching(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        pollfd waits[2] = {{gInterruptPipe[0], POLLIN, 0}, {STDOUT_FILENO, POLLOUT, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return WatchWrite::Failed;
        }
        if (waits[0].revents) return WatchWrite::Interrupted;
        // No more than PIPE_BUF at once: a pipe that has room takes that much
        // without blocking, and whole, so that no reader gets half a line.
        const std::size_t size = std::min<std::size_t>(text.size() - done, PIPE_BUF);
        const ssize_t written = ::write(STDOUT_FILENO, text.data() + done, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return WatchWrite::Failed;
        done += static_cast<std::size_t>(written);
    }
    return WatchWrite::Written;
}

// Arguments are bytes here, and file names are whatever bytes they are.
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void UseBinaryStandardOutput() {}

// Blocked rather than handled: a handler would cut short a system call that
// talks to the board (poll is never restarted), a blocked signal waits.
// SIGPIPE is ignored instead: it comes from the program's own write to a
// pipe nobody reads (a dropped ssh link), and a write that fails with EPIPE
// is a message lost, not a board left half written.
void DeferInterrupts() {
    ::signal(SIGPIPE, SIG_IGN);
    sigemptyset(&gDeferred);
    for (int signal : kInterrupts) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) != 0) continue;
        // Linux keeps a blocked signal pending even when its action is to ignore it.
        if (!(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN) continue;
        sigaddset(&gDeferred, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &gDeferred, nullptr);
}

int InterruptExitCode() {
    sigset_t pending;
    if (::sigpending(&pending) != 0) return 0;
    for (int signal : kInterrupts)
        if (sigismember(&gDeferred, signal) == 1 && sigismember(&pending, signal) == 1) return 128 + signal;
    return 0;
}

}  // namespace velkor::cli
