#include "cli/Console.h"

#include <csignal>
#include <pthread.h>

namespace velkor::cli {
namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM};

// The interrupts blocked by DeferInterrupts(): the others were ignored.
sigset_t gDeferred;

}  // namespace

// Arguments are bytes here, and file names are whatever bytes they are.
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void UseBinaryStandardOutput() {}

// Blocked rather than handled: a handler would cut short a system call that
// talks to the board (poll is never restarted), a blocked signal waits.
void DeferInterrupts() {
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
