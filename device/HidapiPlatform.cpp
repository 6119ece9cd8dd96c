#include "device/HidapiPlatform.h"

#include <hidapi.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "device/HidapiLockTarget.h"
#include "device/HidapiTextLocale.h"
#include "device/NodeRefusal.h"
#include "device/PlugIdentity.h"
#include "file/WideText.h"

namespace velkor {

// hid_init while anything uses hidapi, hid_exit once nothing does.  Devices
// hold a share too, so that no hid_close ever follows hid_exit.
class HidapiLibrary {
public:
    static std::shared_ptr<HidapiLibrary> Acquire() {
        std::lock_guard<std::mutex> lock(Mutex());
        if (std::shared_ptr<HidapiLibrary> library = Current().lock()) return library;
        std::shared_ptr<HidapiLibrary> library(new HidapiLibrary());
        Current() = library;
        return library;
    }
    ~HidapiLibrary() {
        std::lock_guard<std::mutex> lock(Mutex());
        if (started_) hid_exit();
    }
    HidapiLibrary(const HidapiLibrary&) = delete;
    HidapiLibrary& operator=(const HidapiLibrary&) = delete;
    bool Started() const { return started_; }

private:
    HidapiLibrary() : started_(hid_init() == 0) {}
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::weak_ptr<HidapiLibrary>& Current() {
        static std::weak_ptr<HidapiLibrary> current;
        return current;
    }
    bool started_;
};

namespace {

// A USB string descriptor holds at most 126 UTF-16 units; this leaves room
// for the terminator and for systems that count differently.
constexpr std::size_t kSerialBufferLength = 256;

std::string ErrorText(hid_device* device) {
    const wchar_t* text = hid_error(device);
    return text ? WideToUtf8(text) : std::string();
}

class HidapiDevice final : public HidDevice {
public:
    HidapiDevice(hid_device* handle, std::shared_ptr<HidapiLibrary> library)
        : handle_(handle), library_(std::move(library)) {}
    ~HidapiDevice() override { hid_close(handle_); }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    std::optional<std::string> SerialNumber() override {
        const HidapiTextLocale utf8;
        std::array<wchar_t, kSerialBufferLength> text{};
        if (hid_get_serial_number_string(handle_, text.data(), text.size()) != 0) return std::nullopt;
        text.back() = L'\0';
        const auto end = std::find(text.begin(), text.end(), L'\0');
        return WideToUtf8(std::wstring_view(text.data(), static_cast<std::size_t>(end - text.begin())));
    }

    int GetFeatureReport(FeatureReportBuffer& buffer) override {
        return hid_get_feature_report(handle_, buffer.data(), buffer.size());
    }

    int SendFeatureReport(const FeatureReportBuffer& buffer) override {
        return hid_send_feature_report(handle_, buffer.data(), buffer.size());
    }

    std::string LastError() const override {
        const HidapiTextLocale utf8;
        return ErrorText(handle_);
    }

private:
    hid_device* handle_;
    std::shared_ptr<HidapiLibrary> library_;
};

// hidapi's "Failed to open a device with path 'PATH': REASON" as REASON.
std::string WithoutPath(const std::string& text, const std::string& path) {
    const std::string quoted = "'" + path + "': ";
    const std::string::size_type at = text.find(quoted);
    return at == std::string::npos ? text : text.substr(at + quoted.size());
}

struct EnumerationDeleter {
    void operator()(hid_device_info* list) const { hid_free_enumeration(list); }
};

}  // namespace

HidapiPlatform::HidapiPlatform() : library_(HidapiLibrary::Acquire()) {
    const HidapiTextLocale utf8;
    if (!library_->Started()) {
        const std::string why = ErrorText(nullptr);
        startError_ = "hidapi could not start" + (why.empty() ? std::string() : " (" + why + ")");
    }
}

HidapiPlatform::~HidapiPlatform() = default;

std::vector<HidInterfaceInfo> HidapiPlatform::Enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    std::vector<HidInterfaceInfo> interfaces;
    if (!library_->Started()) return interfaces;
    const HidapiTextLocale utf8;
    const std::unique_ptr<hid_device_info, EnumerationDeleter> list(hid_enumerate(vendorId, productId));
    for (const hid_device_info* entry = list.get(); entry; entry = entry->next) {
        HidInterfaceInfo info;
        info.path = entry->path ? entry->path : "";
        info.vendorId = entry->vendor_id;
        info.productId = entry->product_id;
        if (entry->serial_number) info.serialNumber = WideToUtf8(entry->serial_number);
        info.plugIdentity = PlugIdentity(info.path);
        interfaces.push_back(std::move(info));
    }
    return interfaces;
}

OpenResult HidapiPlatform::Open(const std::string& path) {
    OpenResult result;
    if (!library_->Started()) {
        result.reason = "hidapi could not start";
        return result;
    }
    const HidapiTextLocale utf8;
    hid_device* handle = hid_open_path(path.c_str());
    if (!handle) {
        // The system's own reason where it can be had; hidapi's text names
        // the path again, which the caller names already.
        const int refusal = NodeRefusal(path);
        result.reason = refusal ? std::strerror(refusal) : WithoutPath(ErrorText(nullptr), path);
        result.denied = refusal == EACCES || refusal == EPERM;
        result.gone = refusal == ENOENT || refusal == ENODEV || refusal == ENXIO;
        return result;
    }
    result.device = std::make_unique<HidapiDevice>(handle, library_);
    return result;
}

BoardLockTarget HidapiPlatform::LockTarget(const std::string& path, const std::string& serialNumber) const {
    return HidapiLockTarget(path, serialNumber);
}

}  // namespace velkor
