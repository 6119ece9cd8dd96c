// Windows: a hidden message-only window registered for the HID interface
// class.  Its messages come through whatever message loop the thread runs
// (the window's own, or Dispatch() for the command line), so a change is
// told on the thread that made the watcher, with nothing polled.
#include <windows.h>
#include <dbt.h>

#include "device/windows/DeviceNotifications.h"

namespace velkor {
namespace {

// The HID device interface class (what HidD_GetHidGuid returns), so that
// nothing here needs hid.dll.
constexpr GUID kHidInterfaceClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
constexpr const wchar_t* kWindowClass = L"VelkorBoardWatcher";

std::string SystemMessage(DWORD code) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = text ? text : "error " + std::to_string(code);
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) message.pop_back();
    return message;
}

// An interface arrived or left; other device types (volumes, ports) and
// other events say nothing about boards.
bool IsInterfaceArrivalOrRemoval(WPARAM event, LPARAM data) {
    if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return false;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
    return header && header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE;
}

class SystemNotificationSource final : public DeviceNotificationSource {
public:
    ~SystemNotificationSource() override {
        if (registration_) UnregisterDeviceNotification(registration_);
    }
    bool Register(void* window, std::string& error) override {
        DEV_BROADCAST_DEVICEINTERFACE_W filter{};
        filter.dbcc_size = sizeof filter;
        filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        filter.dbcc_classguid = kHidInterfaceClass;
        registration_ = RegisterDeviceNotificationW(static_cast<HWND>(window), &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
        if (!registration_) error = SystemMessage(GetLastError());
        return registration_ != nullptr;
    }

private:
    HDEVNOTIFY registration_ = nullptr;
};

class NotifiedBoardWatcher final : public BoardWatcher {
public:
    NotifiedBoardWatcher(std::unique_ptr<DeviceNotificationSource> source, Changed boardsChanged)
        : BoardWatcher(std::move(boardsChanged)), source_(std::move(source)) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &NotifiedBoardWatcher::WindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kWindowClass;
        RegisterClassExW(&windowClass);  // fails harmlessly when a watcher registered it before
        window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
        if (!window_) {
            problem_ = "Can't watch for boards being plugged in: " + SystemMessage(GetLastError());
            return;
        }
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        std::string error;
        if (!source_->Register(window_, error)) problem_ = "Can't watch for boards being plugged in: " + error;
    }

    ~NotifiedBoardWatcher() override {
        source_.reset();  // unregistered before its window goes
        if (window_) DestroyWindow(window_);
    }

    WakeUp HowToWake() const override { return WakeUp::WindowMessages; }

    // For a thread that runs no message loop of its own (the command line).
    void Dispatch() override {
        MSG message;
        while (window_ && PeekMessageW(&message, window_, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DEVICECHANGE && IsInterfaceArrivalOrRemoval(wParam, lParam)) {
            if (auto* watcher = reinterpret_cast<NotifiedBoardWatcher*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
                watcher->BoardsChanged();
            return TRUE;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    std::unique_ptr<DeviceNotificationSource> source_;
    HWND window_ = nullptr;
};

}  // namespace

std::unique_ptr<DeviceNotificationSource> MakeSystemNotificationSource() {
    return std::make_unique<SystemNotificationSource>();
}

std::unique_ptr<BoardWatcher> MakeNotifiedBoardWatcher(std::unique_ptr<DeviceNotificationSource> source,
                                                       BoardWatcher::Changed boardsChanged) {
    return std::make_unique<NotifiedBoardWatcher>(std::move(source), std::move(boardsChanged));
}

std::unique_ptr<BoardWatcher> MakeSystemBoardWatcher(BoardWatcher::Changed boardsChanged) {
    return MakeNotifiedBoardWatcher(MakeSystemNotificationSource(), std::move(boardsChanged));
}

}  // namespace velkor
