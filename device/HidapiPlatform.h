// Real boards, through hidapi.  The only place that knows hidapi.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/HidPlatform.h"

namespace velkor {

class HidapiLibrary;

class HidapiPlatform final : public HidPlatform {
public:
    HidapiPlatform();
    ~HidapiPlatform() override;
    HidapiPlatform(const HidapiPlatform&) = delete;
    HidapiPlatform& operator=(const HidapiPlatform&) = delete;

    std::vector<HidInterfaceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    OpenResult Open(const std::string& path) override;
    std::string ListingError() const override { return startError_; }
    BoardLockTarget LockTarget(const std::string& path, const std::string& serialNumber) const override;

private:
    // Shared with every open device, so the library outlives them all.
    std::shared_ptr<HidapiLibrary> library_;
    std::string startError_;  // empty once hidapi started
};

}  // namespace velkor
