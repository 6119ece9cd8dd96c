// Windows: the watcher's window meets WM_DEVICECHANGE as the system sends
// it.  A fake source registers nothing and hands the test the window, which
// the test sends what the system would.
#include <gtest/gtest.h>
#include <windows.h>
#include <dbt.h>

#include "device/DeviceNotifications.h"

namespace velkor::test {
namespace {

class FakeSource : public DeviceNotificationSource {
public:
    explicit FakeSource(HWND* window, bool refuse = false) : window_(window), refuse_(refuse) {}
    bool Register(void* window, std::string& error) override {
        *window_ = static_cast<HWND>(window);
        if (refuse_) error = "refused for the test";
        return !refuse_;
    }

private:
    HWND* window_;
    bool refuse_;
};

struct NotificationCase {
    const char* name;
    WPARAM event;
    DWORD deviceType;  // 0: no broadcast header at all
    bool boardsChanged;
};

const NotificationCase kCases[] = {
    {"interface arrived", DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, true},
    {"interface removed", DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, true},
    {"volume arrived", DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME, false},
    {"port removed", DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_PORT, false},
    {"removal asked, not done", DBT_DEVICEQUERYREMOVE, DBT_DEVTYP_DEVICEINTERFACE, false},
    {"device tree changed", DBT_DEVNODES_CHANGED, 0, false},
};

TEST(DeviceNotificationTest, OnlyAnInterfaceArrivingOrLeavingIsAChange) {
    for (const NotificationCase& c : kCases) {
        HWND window = nullptr;
        int changes = 0;
        auto watcher = MakeNotifiedBoardWatcher(std::make_unique<FakeSource>(&window), [&] { ++changes; });
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(watcher->HowToWake(), BoardWatcher::WakeUp::WindowMessages);
        EXPECT_EQ(watcher->Problem(), "");
        DEV_BROADCAST_DEVICEINTERFACE_W broadcast{};
        broadcast.dbcc_size = sizeof broadcast;
        broadcast.dbcc_devicetype = c.deviceType;
        SendMessageW(window, WM_DEVICECHANGE, c.event, c.deviceType ? reinterpret_cast<LPARAM>(&broadcast) : 0);
        // As a posted one reaches a command line that pumps with Dispatch.
        PostMessageW(window, WM_DEVICECHANGE, c.event, c.deviceType ? reinterpret_cast<LPARAM>(&broadcast) : 0);
        watcher->Dispatch();
        EXPECT_EQ(changes, c.boardsChanged ? 2 : 0) << c.name;
    }
}

TEST(DeviceNotificationTest, ARefusedRegistrationIsSaidAndNothingFails) {
    HWND window = nullptr;
    auto watcher = MakeNotifiedBoardWatcher(std::make_unique<FakeSource>(&window, true), [] {});
    EXPECT_NE(watcher->Problem().find("refused for the test"), std::string::npos) << watcher->Problem();
    watcher->Dispatch();
}

}  // namespace
}  // namespace velkor::test
