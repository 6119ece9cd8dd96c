// In-memory boards and other HID devices for tests.  Any device can be made
// to refuse a single request, to refuse opening, or to vanish between two
// calls; every request each device received is logged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/HidPlatform.h"
#include "model/ConfigImage.h"

namespace velkor {

class SimulatedPlatform final : public HidPlatform {
public:
    // Names one plugged device, also after it was unplugged.
    using DeviceId = std::size_t;

    struct DeviceSetup {
        std::string path;
        std::uint16_t vendorId = kBoardVendorId;
        std::uint16_t productId = kBoardProductId;
        std::optional<std::string> serialNumber;  // nothing: the device cannot tell
        // What a board holds: Configuration bytes 0..47 and both slot arrays
        // travel; bytes 48..63 are never asked for.  Its firmware version is
        // Configuration bytes 46 and 47, which sending does not change.
        ConfigImage memory;
    };

    // Gone: pulled out as it is being opened (still listed a moment before).
    enum class OpenFailure { None, Denied, Gone, Other };
    enum class RequestKind { Open, SerialNumber, GetFeature, SendFeature, Close };

    struct Request {
        RequestKind kind;
        std::uint8_t reportId = 0;  // feature requests only
        FeatureReportBuffer bytes{};  // sends: the 50 bytes as passed
        bool answered = false;        // false when the device refused or was gone
    };

    SimulatedPlatform();
    ~SimulatedPlatform() override;
    SimulatedPlatform(const SimulatedPlatform&) = delete;
    SimulatedPlatform& operator=(const SimulatedPlatform&) = delete;

    // Appends a device to the enumeration order.  A path may be reused once
    // the device that had it was unplugged; each device is listed with a plug
    // identity of its own, as a plug is on hidraw.
    DeviceId Plug(DeviceSetup setup);
    // A board with the board IDs; an empty serial is an empty string, not an unreadable one.
    DeviceId PlugBoard(const std::string& path, std::optional<std::string> serialNumber,
                       const ConfigImage& memory = {});
    // Gone from the enumeration; open handles fail every further request.
    void Unplug(DeviceId device);
    // The device answers this many further feature requests, then is unplugged.
    void UnplugAfterFeatureRequests(DeviceId device, std::size_t requests);

    void RefuseGet(DeviceId device, std::uint8_t reportId);
    void RefuseSend(DeviceId device, std::uint8_t reportId);
    void FailOpen(DeviceId device, OpenFailure failure);
    // The board acknowledges sends of reportId but keeps the old value of
    // this report byte (1 = the first byte after the report ID).
    void KeepOldByte(DeviceId device, std::uint8_t reportId, std::size_t reportByte);
    // Once the board has taken a send, it refuses every get.
    void RefuseReadBack(DeviceId device);
    // How many bytes a get returns (report ID included); 50 unless set, as a
    // board whose descriptor declares shorter reports would answer.
    void SetGetReplyLength(DeviceId device, int length);
    // A get of report asked is answered with report answered, as a board
    // that mixes its replies up would.
    void AnswerGetWith(DeviceId device, std::uint8_t asked, std::uint8_t answered);
    // A platform that ignores the IDs asked for and lists every interface.
    void ListEveryInterface(bool everyInterface);

    const ConfigImage& Memory(DeviceId device) const;
    std::size_t OpenHandleCount(DeviceId device) const;
    // Every request the device received, in order.
    std::vector<Request> Requests(DeviceId device) const;
    // Gets and sends only.
    std::size_t FeatureRequestCount(DeviceId device) const;

    std::vector<HidInterfaceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    OpenResult Open(const std::string& path) override;
    BoardLockTarget LockTarget(const std::string& path, const std::string& serialNumber) const override;

    struct State;  // shared with open handles, so they may outlive the platform

private:
    std::shared_ptr<State> state_;
    std::string lockFolder_;
};

}  // namespace velkor
