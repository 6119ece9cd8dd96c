// POSIX signals.
#include "file/posix/RemoveOnSignal.h"

#include <climits>
#include <csignal>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <iterator>
#include <mutex>

namespace velkor {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = std::size(kSignals);

// Saves in flight at once: one per thread that saves, in practice one.
constexpr int kSlotCount = 8;

// A path is written while its slot is not in use; the handler reads only
// slots in use, so it never sees half a path.
struct Slot {
    std::atomic<bool> inUse{false};
    char path[PATH_MAX] = {};
};
static_assert(ATOMIC_BOOL_LOCK_FREE == 2, "the signal handler reads these flags");

Slot gSlots[kSlotCount];

// Everything below is only touched with gMutex held, never by the handler.
std::mutex gMutex;
bool gClaimed[kSlotCount] = {};
int gLive = 0;
bool gInstalled[kSignalCount] = {};

extern "C" void RemoveAndEnd(int signal) {
    for (Slot& slot : gSlots)
        if (slot.inUse.load()) ::unlink(slot.path);
    // SA_RESETHAND put the default action back: the signal raised again ends
    // the process as soon as this handler returns.
    ::raise(signal);
}

// Takes over the signals whose action is the default one.
void Install() {
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0) continue;
        if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) continue;
        struct sigaction ours {};
        ours.sa_handler = RemoveAndEnd;
        sigemptyset(&ours.sa_mask);
        for (int other : kSignals) sigaddset(&ours.sa_mask, other);
        ours.sa_flags = SA_RESETHAND;
        gInstalled[i] = ::sigaction(kSignals[i], &ours, nullptr) == 0;
    }
}

// Gives back the signals still ours.
void Uninstall() {
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (!gInstalled[i]) continue;
        gInstalled[i] = false;
        struct sigaction current {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0) continue;
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == RemoveAndEnd) ::signal(kSignals[i], SIG_DFL);
    }
}

}  // namespace

RemoveOnSignal::RemoveOnSignal(const std::string& path) : slot_(-1) {
    if (path.size() >= PATH_MAX) return;  // no such file can be created either
    std::lock_guard<std::mutex> lock(gMutex);
    for (int i = 0; i < kSlotCount; ++i) {
        if (gClaimed[i]) continue;
        gClaimed[i] = true;
        std::memcpy(gSlots[i].path, path.c_str(), path.size() + 1);
        gSlots[i].inUse.store(true);
        slot_ = i;
        if (gLive++ == 0) Install();
        return;
    }
}

RemoveOnSignal::~RemoveOnSignal() {
    if (slot_ < 0) return;
    std::lock_guard<std::mutex> lock(gMutex);
    gSlots[slot_].inUse.store(false);
    gClaimed[slot_] = false;
    if (--gLive == 0) Uninstall();
}

}  // namespace velkor
