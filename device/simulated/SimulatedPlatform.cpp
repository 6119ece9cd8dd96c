#include "device/simulated/SimulatedPlatform.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "device/BoardMemory.h"
#include "file/UserFolders.h"

namespace velkor {

namespace {

constexpr const char* kGoneText = "No such device";
constexpr const char* kRefusedText = "Broken pipe";
constexpr const char* kDeniedText = "Permission denied";
constexpr const char* kOpenFailedText = "Input/output error";

using Request = SimulatedPlatform::Request;
using RequestKind = SimulatedPlatform::RequestKind;

struct DeviceState {
    SimulatedPlatform::DeviceSetup setup;
    bool plugged = true;
    SimulatedPlatform::OpenFailure openFailure = SimulatedPlatform::OpenFailure::None;
    std::set<std::uint8_t> refusedGets;
    std::set<std::uint8_t> refusedSends;
    std::map<std::uint8_t, std::set<std::size_t>> keptBytes;  // report ID: report bytes
    bool refusesReadBack = false;
    bool hasTakenSend = false;
    std::optional<std::size_t> featureRequestsLeft;  // unplugs when this reaches 0
    int getReplyLength = static_cast<int>(kFeatureReportSize);
    std::map<std::uint8_t, std::uint8_t> answeredGets;  // report asked: report answered
    std::size_t openHandles = 0;
    std::vector<Request> log;
};

}  // namespace

struct SimulatedPlatform::State {
    std::vector<DeviceState> devices;  // indexed by DeviceId, in enumeration order
    bool everyInterface = false;
};

namespace {

class SimulatedHandle final : public HidDevice {
public:
    SimulatedHandle(std::shared_ptr<SimulatedPlatform::State> state, SimulatedPlatform::DeviceId id)
        : state_(std::move(state)), id_(id) {
        ++Device().openHandles;
    }
    ~SimulatedHandle() override {
        DeviceState& device = Device();
        --device.openHandles;
        device.log.push_back({RequestKind::Close, 0, {}, true});
    }
    SimulatedHandle(const SimulatedHandle&) = delete;
    SimulatedHandle& operator=(const SimulatedHandle&) = delete;

    std::optional<std::string> SerialNumber() override {
        DeviceState& device = Device();
        device.log.push_back({RequestKind::SerialNumber, 0, {}, device.plugged});
        if (!device.plugged) {
            lastError_ = kGoneText;
            return std::nullopt;
        }
        return device.setup.serialNumber;
    }

    int GetFeatureReport(FeatureReportBuffer& buffer) override {
        DeviceState& device = Device();
        const std::uint8_t reportId = buffer[0];
        const bool refused =
            device.refusedGets.count(reportId) > 0 || (device.refusesReadBack && device.hasTakenSend);
        const auto mixedUp = device.answeredGets.find(reportId);
        if (mixedUp != device.answeredGets.end()) buffer[0] = mixedUp->second;
        const bool answered = device.plugged && !refused && AnswerGetFeature(device.setup.memory, buffer);
        device.log.push_back({RequestKind::GetFeature, reportId, {}, answered});
        if (!answered) return Fail(device);
        const int length = std::clamp(device.getReplyLength, 0, static_cast<int>(buffer.size()));
        // A shorter reply fills only what it returns.
        std::fill(buffer.begin() + length, buffer.end(), std::uint8_t{0});
        CountAnswer(device);
        return length;
    }

    int SendFeatureReport(const FeatureReportBuffer& buffer) override {
        DeviceState& device = Device();
        const bool refused = device.refusedSends.count(buffer[0]) > 0;
        FeatureReportBuffer stored = buffer;
        const auto kept = device.keptBytes.find(buffer[0]);
        if (kept != device.keptBytes.end()) KeepOldBytes(device.setup.memory, kept->second, stored);
        const bool answered = device.plugged && !refused && StoreSentFeature(stored, device.setup.memory);
        device.log.push_back({RequestKind::SendFeature, buffer[0], buffer, answered});
        if (!answered) return Fail(device);
        device.hasTakenSend = true;
        CountAnswer(device);
        return static_cast<int>(buffer.size());
    }

    std::string LastError() const override { return lastError_; }

private:
    DeviceState& Device() const { return state_->devices[id_]; }

    int Fail(const DeviceState& device) {
        lastError_ = device.plugged ? kRefusedText : kGoneText;
        return -1;
    }

    static void CountAnswer(DeviceState& device) {
        if (!device.featureRequestsLeft) return;
        if (*device.featureRequestsLeft > 0) --*device.featureRequestsLeft;
        if (*device.featureRequestsLeft == 0) device.plugged = false;
    }

    std::shared_ptr<SimulatedPlatform::State> state_;
    SimulatedPlatform::DeviceId id_;
    std::string lastError_;
};

}  // namespace

// The boards live in memory only, so their lock files live in a folder of
// this platform's own, which goes with it.
SimulatedPlatform::SimulatedPlatform()
    : state_(std::make_shared<State>()),
      lockFolder_((std::filesystem::temp_directory_path() /
                   ("velkor-simulated-" + std::to_string(std::random_device{}()) + "-" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this))))
                      .u8string()) {
    std::filesystem::create_directories(std::filesystem::u8path(lockFolder_));
}

SimulatedPlatform::~SimulatedPlatform() {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::u8path(lockFolder_), ec);
}

BoardLockTarget SimulatedPlatform::LockTarget(const std::string& path, const std::string&) const {
    return {lockFolder_ + "/" + NameHash(path) + ".lock", true};
}

SimulatedPlatform::DeviceId SimulatedPlatform::Plug(DeviceSetup setup) {
    DeviceState device;
    device.setup = std::move(setup);
    state_->devices.push_back(std::move(device));
    return state_->devices.size() - 1;
}

SimulatedPlatform::DeviceId SimulatedPlatform::PlugBoard(const std::string& path,
                                                         std::optional<std::string> serialNumber,
                                                         const ConfigImage& memory) {
    DeviceSetup setup;
    setup.path = path;
    setup.serialNumber = std::move(serialNumber);
    setup.memory = memory;
    return Plug(std::move(setup));
}

void SimulatedPlatform::Unplug(DeviceId device) { state_->devices.at(device).plugged = false; }

void SimulatedPlatform::UnplugAfterFeatureRequests(DeviceId device, std::size_t requests) {
    DeviceState& state = state_->devices.at(device);
    state.featureRequestsLeft = requests;
    if (requests == 0) state.plugged = false;
}

void SimulatedPlatform::RefuseGet(DeviceId device, std::uint8_t reportId) {
    state_->devices.at(device).refusedGets.insert(reportId);
}

void SimulatedPlatform::RefuseSend(DeviceId device, std::uint8_t reportId) {
    state_->devices.at(device).refusedSends.insert(reportId);
}

void SimulatedPlatform::FailOpen(DeviceId device, OpenFailure failure) {
    state_->devices.at(device).openFailure = failure;
}

void SimulatedPlatform::KeepOldByte(DeviceId device, std::uint8_t reportId, std::size_t reportByte) {
    state_->devices.at(device).keptBytes[reportId].insert(reportByte);
}

void SimulatedPlatform::RefuseReadBack(DeviceId device) { state_->devices.at(device).refusesReadBack = true; }

void SimulatedPlatform::SetGetReplyLength(DeviceId device, int length) {
    state_->devices.at(device).getReplyLength = length;
}

void SimulatedPlatform::AnswerGetWith(DeviceId device, std::uint8_t asked, std::uint8_t answered) {
    state_->devices.at(device).answeredGets[asked] = answered;
}

void SimulatedPlatform::ListEveryInterface(bool everyInterface) { state_->everyInterface = everyInterface; }

const ConfigImage& SimulatedPlatform::Memory(DeviceId device) const {
    return state_->devices.at(device).setup.memory;
}


std::size_t SimulatedPlatform::OpenHandleCount(DeviceId device) const {
    return state_->devices.at(device).openHandles;
}

std::vector<SimulatedPlatform::Request> SimulatedPlatform::Requests(DeviceId device) const {
    return state_->devices.at(device).log;
}

std::size_t SimulatedPlatform::FeatureRequestCount(DeviceId device) const {
    const std::vector<Request>& log = state_->devices.at(device).log;
    return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [](const Request& r) {
        return r.kind == RequestKind::GetFeature || r.kind == RequestKind::SendFeature;
    }));
}

std::vector<HidInterfaceInfo> SimulatedPlatform::Enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    std::vector<HidInterfaceInfo> interfaces;
    for (const DeviceState& device : state_->devices) {
        if (!device.plugged) continue;
        const DeviceSetup& setup = device.setup;
        const bool wanted = state_->everyInterface || ((vendorId == 0 || vendorId == setup.vendorId) &&
                                                       (productId == 0 || productId == setup.productId));
        // Each plug is a device of its own, as a system's would be.
        const auto id = static_cast<DeviceId>(&device - state_->devices.data());
        if (wanted)
            interfaces.push_back({setup.path, setup.vendorId, setup.productId, setup.serialNumber, "plug " + std::to_string(id)});
    }
    return interfaces;
}

OpenResult SimulatedPlatform::Open(const std::string& path) {
    OpenResult result;
    for (DeviceId id = 0; id < state_->devices.size(); ++id) {
        DeviceState& device = state_->devices[id];
        if (!device.plugged || device.setup.path != path) continue;
        const bool opens = device.openFailure == OpenFailure::None;
        device.log.push_back({RequestKind::Open, 0, {}, opens});
        if (opens) {
            result.device = std::make_unique<SimulatedHandle>(state_, id);
        } else {
            result.denied = device.openFailure == OpenFailure::Denied;
            result.gone = device.openFailure == OpenFailure::Gone;
            result.reason = result.denied ? kDeniedText : result.gone ? kGoneText : kOpenFailedText;
        }
        return result;
    }
    result.reason = kGoneText;
    result.gone = true;
    return result;
}

}  // namespace velkor
