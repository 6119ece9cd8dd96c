// Linux: a udev monitor of the hidraw subsystem.  udev announces a node
// once its rules ran, so a board that arrives is announced with its access
// rule applied, and hidapi (which enumerates through udev too) sees it.
#include <libudev.h>

#include <cerrno>
#include <cstring>

#include "device/BoardWatcher.h"

namespace velkor {
namespace {

class UdevBoardWatcher final : public BoardWatcher {
public:
    explicit UdevBoardWatcher(Changed boardsChanged) : BoardWatcher(std::move(boardsChanged)) {
        udev_ = udev_new();
        if (udev_) monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
        if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
            udev_monitor_enable_receiving(monitor_) < 0) {
            problem_ = std::string("Can't watch for boards being plugged in: ") + std::strerror(errno);
            return;
        }
        descriptor_ = udev_monitor_get_fd(monitor_);  // non-blocking already
    }

    ~UdevBoardWatcher() override {
        if (monitor_) udev_monitor_unref(monitor_);
        if (udev_) udev_unref(udev_);
    }

    WakeUp HowToWake() const override { return WakeUp::Descriptor; }
    int Descriptor() const override { return descriptor_; }

    void Dispatch() override {
        if (!monitor_) return;
        bool changed = false;
        // Several nodes arrive together from a hub: one change for all of them.
        while (udev_device* device = udev_monitor_receive_device(monitor_)) {
            const char* action = udev_device_get_action(device);
            if (action && (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0)) changed = true;
            udev_device_unref(device);
        }
        if (changed) BoardsChanged();
    }

private:
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int descriptor_ = -1;
};

}  // namespace

std::unique_ptr<BoardWatcher> MakeSystemBoardWatcher(BoardWatcher::Changed boardsChanged) {
    return std::make_unique<UdevBoardWatcher>(std::move(boardsChanged));
}

}  // namespace velkor
