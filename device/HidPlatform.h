// The operating system's HID operations that the device link needs, as a
// small interface: one implementation per platform, plus simulators.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/BoardLock.h"

namespace velkor {

constexpr std::uint16_t kBoardVendorId = 0x04D8;
constexpr std::uint16_t kBoardProductId = 0xFE7A;

// Every feature report travels in a 50-byte buffer: report ID in byte 0.
constexpr std::size_t kFeatureReportSize = 50;
using FeatureReportBuffer = std::array<std::uint8_t, kFeatureReportSize>;

struct HidInterfaceInfo {
    std::string path;  // opaque device path, as the system names the interface
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::optional<std::string> serialNumber;  // UTF-8; absent when the system gives none
    // Tells this plug of the interface from any other at the same path (the
    // node of a board pulled out goes to the next one plugged in); empty
    // where the system gives nothing that changes with each plug.
    std::string plugIdentity;
};

// One open interface.  Closing happens in the destructor.
class HidDevice {
public:
    virtual ~HidDevice() = default;
    // The serial-number string in full (UTF-8); nothing when it cannot be read.
    virtual std::optional<std::string> SerialNumber() = 0;
    // Fetches the report whose ID is in buffer[0].  Returns the number of bytes
    // received (report ID included), or -1 when the request failed.
    virtual int GetFeatureReport(FeatureReportBuffer& buffer) = 0;
    // Sends all 50 bytes.  Returns the number of bytes accepted, or -1.
    virtual int SendFeatureReport(const FeatureReportBuffer& buffer) = 0;
    // The system's description of the last failure, for diagnostics.
    virtual std::string LastError() const = 0;
};

// What opening an interface came to: the device, or why not.
struct OpenResult {
    std::unique_ptr<HidDevice> device;  // nothing when the open failed
    std::string reason;                 // why it failed, as the system says it; empty when unknown
    bool denied = false;                // it failed for lack of permission
    bool gone = false;                  // the device went away (was pulled out) as it was being opened
};

class HidPlatform {
public:
    virtual ~HidPlatform() = default;
    // The present HID interfaces with these IDs (0 matches any), in the
    // system's enumeration order.
    virtual std::vector<HidInterfaceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
    // Opens the interface at path.
    virtual OpenResult Open(const std::string& path) = 0;
    // Why the last Enumerate could list nothing at all (the HID library did
    // not start, the simulator folder cannot be read); empty when it could.
    virtual std::string ListingError() const { return {}; }
    // What to lock while using the board at path: whatever every velkor that
    // uses that board meets, whoever runs it and whatever its environment.
    virtual BoardLockTarget LockTarget(const std::string& path, const std::string& serialNumber) const = 0;
};

}  // namespace velkor
