// Windows: where device-interface notifications come from.  The system's
// source registers the watcher's window for the HID interfaces' arrivals and
// removals; a test's source registers nothing and sends the window the
// WM_DEVICECHANGE messages the system would.
#pragma once

#include <memory>
#include <string>

#include "device/BoardWatcher.h"

namespace velkor {

class DeviceNotificationSource {
public:
    virtual ~DeviceNotificationSource() = default;
    // Has the HID interfaces' arrivals and removals sent to window (an HWND)
    // as WM_DEVICECHANGE; false, with the system's reason, when it cannot.
    virtual bool Register(void* window, std::string& error) = 0;
};

// RegisterDeviceNotification for the HID interface class.
std::unique_ptr<DeviceNotificationSource> MakeSystemNotificationSource();

// A watcher whose hidden window takes the source's notifications: it wakes
// by the window messages of the thread that made it.
std::unique_ptr<BoardWatcher> MakeNotifiedBoardWatcher(std::unique_ptr<DeviceNotificationSource> source,
                                                       BoardWatcher::Changed boardsChanged);

}  // namespace velkor
