// Linux: a udev monitor of the hidraw subsystem.  udev announces a node
// once its rules ran, so a board that arrives is announced with its access
// rule applied, and hidapi (which enumerates through udev too) sees it.
//
// A removal is announced before the device has left sysfs: the kernel sends
// its "remove" event first and takes the device's folder away afterwards.
// Listing in between would still find the board, and nothing would wake us
// again, so a removal is told only once its folder is gone (looked at again
// on a short timer, for at most kLeavingPatience from its own announcement:
// boards on one hub go a few hundred milliseconds apart, and the last of them
// needs its whole patience as much as the first).
#include <libudev.h>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "device/BoardWatcher.h"

namespace velkor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kLeavingLookInterval{10};
constexpr std::chrono::milliseconds kLeavingPatience{1000};

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

class UdevBoardWatcher final : public BoardWatcher {
public:
    explicit UdevBoardWatcher(Changed boardsChanged) : BoardWatcher(std::move(boardsChanged)) {
        udev_ = udev_new();
        if (udev_) monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
        if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
            udev_monitor_enable_receiving(monitor_) < 0) {
            Fail("Can't watch for boards being plugged in: ");
            return;
        }
        // One descriptor for the caller's loop: readable when the monitor
        // has news or the timer for a board still leaving went off.
        timer_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        poll_ = epoll_create1(EPOLL_CLOEXEC);
        if (timer_ < 0 || poll_ < 0 || !WaitOn(udev_monitor_get_fd(monitor_)) || !WaitOn(timer_))
            Fail("Can't watch for boards being pulled out: ");
    }

    ~UdevBoardWatcher() override {
        if (poll_ >= 0) close(poll_);
        if (timer_ >= 0) close(timer_);
        if (monitor_) udev_monitor_unref(monitor_);
        if (udev_) udev_unref(udev_);
    }

    WakeUp HowToWake() const override { return WakeUp::Descriptor; }
    // One that could not be set up whole waits on nothing.
    int Descriptor() const override { return problem_.empty() ? poll_ : -1; }

    void Dispatch() override {
        if (Descriptor() < 0) return;
        std::uint64_t expirations = 0;
        while (read(timer_, &expirations, sizeof expirations) > 0) {
        }
        bool changed = false;
        // Several nodes arrive together from a hub: one change for all of them.
        while (udev_device* device = udev_monitor_receive_device(monitor_)) {
            const char* action = udev_device_get_action(device);
            const char* folder = udev_device_get_syspath(device);
            if (action && std::strcmp(action, "add") == 0) changed = true;
            if (action && std::strcmp(action, "remove") == 0) {
                if (folder)
                    leaving_.push_back({folder, Clock::now() + kLeavingPatience});
                else
                    changed = true;
            }
            udev_device_unref(device);
        }
        if (leaving_.empty()) {
            if (changed) BoardsChanged();
            return;
        }
        // A folder that stays (a test bed, a stuck driver) is not waited for
        // for ever: once its patience is spent the listing says what is there.
        const Clock::time_point now = Clock::now();
        const auto done = std::remove_if(leaving_.begin(), leaving_.end(),
                                         [now](const Leaving& l) { return !Exists(l.folder) || now >= l.giveUpAt; });
        if (done != leaving_.end()) changed = true;
        leaving_.erase(done, leaving_.end());
        ArmTimer(NextLook(now));
        if (changed) BoardsChanged();
    }

private:
    void Fail(const char* what) { problem_ = std::string(what) + std::strerror(errno); }

    bool WaitOn(int descriptor) {
        epoll_event wanted{};
        wanted.events = EPOLLIN;
        wanted.data.fd = descriptor;
        return epoll_ctl(poll_, EPOLL_CTL_ADD, descriptor, &wanted) == 0;
    }

    // When to look at the leaving folders again: soon, but not past the
    // nearest patience running out; zero when none is left to look at.
    std::chrono::nanoseconds NextLook(Clock::time_point now) const {
        if (leaving_.empty()) return std::chrono::nanoseconds{0};
        Clock::time_point nearest = leaving_.front().giveUpAt;
        for (const Leaving& l : leaving_) nearest = std::min(nearest, l.giveUpAt);
        // At least a nanosecond: zero would disarm the timer.
        return std::clamp<std::chrono::nanoseconds>(nearest - now, std::chrono::nanoseconds{1}, kLeavingLookInterval);
    }

    // A zero interval disarms it.
    void ArmTimer(std::chrono::nanoseconds after) {
        itimerspec when{};
        when.it_value.tv_nsec = static_cast<long>(after.count());
        timerfd_settime(timer_, 0, &when, nullptr);
    }

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int timer_ = -1;
    int poll_ = -1;  // the monitor and the timer: what the caller waits on
    struct Leaving {
        std::string folder;  // sysfs folder of a board announced as removed, still there
        Clock::time_point giveUpAt;  // its announcement and kLeavingPatience
    };
    std::vector<Leaving> leaving_;
};

}  // namespace

std::unique_ptr<BoardWatcher> MakeSystemBoardWatcher(BoardWatcher::Changed boardsChanged) {
    return std::make_unique<UdevBoardWatcher>(std::move(boardsChanged));
}

}  // namespace velkor
