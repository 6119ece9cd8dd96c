// Windows: the watcher's window meets WM_DEVICECHANGE as the system sends
// it.  A fake source registers nothing and hands the test the window, which
// the test sends what the system would.
#include <gtest/gtest.h>
#include <windows.h>
#include <dbt.h>

#include <atomic>
#include <thread>

#include "device/windows/DeviceNotifications.h"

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
        const LPARAM data = c.deviceType ? reinterpret_cast<LPARAM>(&broadcast) : 0;
        // From this thread, as the window's own loop delivers it ...
        SendMessageW(window, WM_DEVICECHANGE, c.event, data);
        // ... and from another, as the system sends it to a command line,
        // which takes it in Dispatch.
        std::atomic<bool> delivered{false};
        std::atomic<bool> done{false};
        std::thread system([&] {
            // Given up on after a while (no timing is checked): a Dispatch that never takes it fails, not hangs.
            DWORD_PTR result = 0;
            delivered = SendMessageTimeoutW(window, WM_DEVICECHANGE, c.event, data, SMTO_NORMAL, 10000, &result) != 0;
            done = true;
        });
        while (!done) {
            watcher->Dispatch();
            Sleep(0);
        }
        system.join();
        EXPECT_TRUE(delivered) << c.name;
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
