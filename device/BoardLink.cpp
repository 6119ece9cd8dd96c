#include "device/BoardLink.h"

#include <string>

#include <algorithm>

#include "device/ReportLayout.h"

namespace velkor {
namespace {

constexpr const char* kNoOpenBoardText = "no board is open";
constexpr const char* kBoardGoneText = "the board is no longer attached";
constexpr const char* kPathNowOtherBoardText = "another board now has that path";

// The platform's filter is not trusted with this: only an interface with a
// board's IDs is ever opened, and so ever receives a feature report.
bool HasBoardIds(const HidInterfaceInfo& info) {
    return info.vendorId == kBoardVendorId && info.productId == kBoardProductId;
}

// The board's own answer, else what the enumeration said, else nothing.
std::string ReadSerialNumber(HidDevice& device, const HidInterfaceInfo& info) {
    // An empty answer from the board still counts as its answer; the enumeration is asked just
    // when the board gives none at all.
    if (std::optional<std::string> serial = device.SerialNumber()) return *serial;
    return info.serialNumber.value_or(std::string());
}

}  // namespace

std::string BoardEntry::DisplayName() const {
    return serialNumber.empty() ? std::string(kNoSerialNumberText) : serialNumber;
}

bool operator==(const BoardEntry& a, const BoardEntry& b) {
    return a.serialNumber == b.serialNumber && a.path == b.path && a.plugIdentity == b.plugIdentity;
}

bool BoardEntry::IsListedAs(const HidInterfaceInfo& info) const {
    return path == info.path && plugIdentity == info.plugIdentity;
}

bool TransferResult::Succeeded() const {
    // A transfer that never got the lock has no report marked as failed, so the lock must be
    // looked at as well.
    return lockFailure.empty() && std::none_of(failed.begin(), failed.end(), [](bool f) { return f; });
}

std::vector<std::uint8_t> TransferResult::RefusedReports() const {
    std::vector<std::uint8_t> reports;
    for (std::size_t i = 0; i < failed.size(); ++i)
        if (failed[i]) reports.push_back(kReportLayouts[i].reportId);
    return reports;
}

bool operator==(const ReportMismatch& a, const ReportMismatch& b) {
    return a.reportId == b.reportId && a.reportBytes == b.reportBytes;
}


BoardLink::LockScope::LockScope(BoardLink& link, Use use) : link_(link) {
    if (!link_.device_ || !link_.selected_) return;
    if (link_.lockDepth_ == 0) {
        const std::string& path = link_.boards_[*link_.selected_].path;
        switch (link_.lock_.Acquire(link_.platform_.LockTarget(path, link_.serial_), link_.lockWait_)) {
            case BoardLock::Outcome::Locked: break;
            case BoardLock::Outcome::Busy: failure_ = kBoardBusyText; break;
            case BoardLock::Outcome::NoLockFile:
                // Another user's folder of boards, say: refusing would leave
                // them unreadable to all but the owner, while a read changes
                // nothing and at worst meets a write half done.
                if (use == Use::ReadingOnly) {
                    note_ = "Read without the board's lock: the folder cannot be written (" + link_.lock_.Error() + ")";
                    return;  // nothing held, so nothing counted
                }
                failure_ = "Can't lock the board: " + link_.lock_.Error();
                break;
            case BoardLock::Outcome::Failed: failure_ = "Can't lock the board: " + link_.lock_.Error(); break;
        }
        if (!failure_.empty()) return;
    }
    ++link_.lockDepth_;
    counted_ = true;
}

BoardLink::LockScope::~LockScope() {
    // Leaving an inner scope takes the depth from 2 to 1 and keeps the lock; leaving the outer one
    // takes it to 0 and releases it. A scope that was not counted leaves the depth alone.
    if (counted_ && --link_.lockDepth_ == 0) link_.lock_.Release();
}

BoardLink::BoardLink(HidPlatform& platform, std::chrono::milliseconds lockWait)
    : platform_(platform), lockWait_(lockWait) {}

BoardLink::~BoardLink() = default;

DiscoveryResult BoardLink::Discover() {
    device_.reset();
    boards_.clear();
    selected_.reset();
    lost_.reset();

    DiscoveryResult result;
    const std::vector<HidInterfaceInfo> interfaces = platform_.Enumerate(kBoardVendorId, kBoardProductId);
    result.listingError = platform_.ListingError();
    for (const HidInterfaceInfo& info : interfaces) {
        if (!HasBoardIds(info)) continue;
        OpenResult opened = platform_.Open(info.path);
        if (!opened.device) {
            CountUnopened(opened, info.path, result);
            continue;
        }
        std::unique_ptr<HidDevice> device = std::move(opened.device);
        boards_.push_back({ReadSerialNumber(*device, info), info.path, info.plugIdentity});
        // The board found last is the one in use; the one before closes here.
        device_ = std::move(device);
        selected_ = boards_.size() - 1;
        serial_ = boards_.back().serialNumber;
    }
    result.boardsListed = boards_.size();
    return result;
}

RelistResult BoardLink::Relist() {
    RelistResult result;
    const std::vector<HidInterfaceInfo> interfaces = platform_.Enumerate(kBoardVendorId, kBoardProductId);
    result.discovery.listingError = platform_.ListingError();
    const std::optional<BoardEntry> inUse = selected_ ? std::optional<BoardEntry>(boards_[*selected_]) : std::nullopt;

    std::vector<BoardEntry> now;
    std::vector<bool> kept(boards_.size(), false);
    for (const HidInterfaceInfo& info : interfaces) {
        if (!HasBoardIds(info)) continue;
        // A path listed before is the same board unless another was plugged
        // in there since (a node reused at once: both events may reach one
        // relisting), or the system now names another serial number there.
        bool known = false;
        for (std::size_t i = 0; i < boards_.size() && !known; ++i) {
            if (kept[i] || !boards_[i].IsListedAs(info)) continue;
            if (info.serialNumber && !info.serialNumber->empty() && *info.serialNumber != boards_[i].serialNumber) continue;
            kept[i] = true;
            known = true;
            now.push_back(boards_[i]);
        }
        if (known) continue;
        const OpenResult opened = platform_.Open(info.path);
        if (!opened.device) {
            CountUnopened(opened, info.path, result.discovery);
            continue;
        }
        now.push_back({ReadSerialNumber(*opened.device, info), info.path, info.plugIdentity});
        result.added.push_back(now.back());
    }
    for (std::size_t i = 0; i < boards_.size(); ++i)
        if (!kept[i]) result.removed.push_back(boards_[i]);
    result.discovery.boardsListed = result.added.size();

    boards_ = std::move(now);
    selected_.reset();
    if (inUse) {
        for (std::size_t i = 0; i < boards_.size(); ++i)
            if (boards_[i] == *inUse) selected_ = i;
        if (!selected_) {
            device_.reset();
            lost_ = inUse;
            result.inUseRemoved = true;
        }
    }
    return result;
}

SelectResult BoardLink::Select(std::size_t position) {
    SelectResult result;
    if (position >= boards_.size()) {
        result.reason = kBoardGoneText;
        return result;
    }
    const BoardEntry wanted = boards_[position];

    // Device names are reused once a board is gone, so the path alone does
    // not tell that it is still the board we listed.
    std::optional<HidInterfaceInfo> present;
    for (HidInterfaceInfo& info : platform_.Enumerate(kBoardVendorId, kBoardProductId)) {
        if (info.path == wanted.path && HasBoardIds(info)) {
            present = std::move(info);
            break;
        }
    }
    if (!present) {
        result.reason = kBoardGoneText;
        return result;
    }
    // A board without a serial number is told only by its plug: one plugged
    // in at its path since is another board, and is not even opened.
    if (wanted.serialNumber.empty() && !wanted.IsListedAs(*present)) {
        result.reason = kPathNowOtherBoardText;
        return result;
    }

    OpenResult opened = platform_.Open(present->path);
    if (!opened.device && opened.gone) {  // pulled out just now
        result.reason = kBoardGoneText;
        return result;
    }
    if (!opened.device) {
        // Without an open board, the enumeration's serial number is all that
        // can tell another board at that path.
        if (present->serialNumber && *present->serialNumber != wanted.serialNumber) {
            result.reason = kPathNowOtherBoardText;
            return result;
        }
        device_.reset();
        Adopt(position, *present);
        result.outcome = SelectOutcome::OpenFailed;
        result.reason = opened.reason;
        result.accessDenied = opened.denied;
        return result;
    }
    if (ReadSerialNumber(*opened.device, *present) != wanted.serialNumber) {
        result.reason = kPathNowOtherBoardText;
        return result;
    }
    device_ = std::move(opened.device);
    Adopt(position, *present);
    result.outcome = SelectOutcome::Selected;
    return result;
}

void BoardLink::CountUnopened(const OpenResult& opened, const std::string& path, DiscoveryResult& result) {
    if (opened.gone) {
        ++result.boardsGone;
        result.gonePath = path;
        return;
    }
    ++result.boardsUnopened;
    result.accessDenied = result.accessDenied || opened.denied;
    result.openError = opened.reason;
    result.openFailedPath = path;
}

void BoardLink::Adopt(std::size_t position, const HidInterfaceInfo& present) {
    // The same board plugged in again (its serial number says so) is listed
    // as it is plugged in now, so that the next relisting keeps it.
    boards_[position].plugIdentity = present.plugIdentity;
    selected_ = position;
    serial_ = boards_[position].serialNumber;
    lost_.reset();
}

TransferResult BoardLink::Fetch(ConfigImage& image) {
    TransferResult result;
    const LockScope hold(*this, LockScope::Use::ReadingOnly);
    result.lockFailure = hold.Failure();
    result.note = hold.Note();
    if (!result.lockFailure.empty()) return result;
    ConfigImage fetched = image;  // the image changes only when every report arrived
    for (std::size_t i = 0; i < kReportLayouts.size(); ++i) {
        const ReportLayout& layout = kReportLayouts[i];
        FeatureReportBuffer buffer{};
        if (GetReport(layout, buffer, result.reason)) TakePayload(layout, buffer, fetched);
        else result.failed[i] = true;
    }
    if (result.Succeeded()) image = fetched;
    return result;
}

TransferResult BoardLink::Send(const ConfigImage& image) {
    TransferResult result;
    const LockScope hold(*this);
    result.lockFailure = hold.Failure();
    if (!result.lockFailure.empty()) return result;
    for (std::size_t i = 0; i < kReportLayouts.size(); ++i) {
        const ReportLayout& layout = kReportLayouts[i];
        FeatureReportBuffer buffer{};  // bytes after the payload go out as 0
        buffer[0] = layout.reportId;
        PutPayload(layout, image, buffer);
        const int accepted = device_ ? device_->SendFeatureReport(buffer) : -1;
        if (accepted < static_cast<int>(buffer.size())) {
            result.failed[i] = true;
            result.reason = device_ ? device_->LastError() : kNoOpenBoardText;
        }
    }
    return result;
}

ReadBackResult BoardLink::Verify(const ConfigImage& image) {
    ReadBackResult result;
    const LockScope hold(*this, LockScope::Use::ReadingOnly);
    result.fetch.lockFailure = hold.Failure();
    result.fetch.note = hold.Note();
    if (!result.fetch.lockFailure.empty()) return result;
    for (std::size_t i = 0; i < kReportLayouts.size(); ++i) {
        const ReportLayout& layout = kReportLayouts[i];
        FeatureReportBuffer buffer{};
        if (!GetReport(layout, buffer, result.fetch.reason)) {
            result.fetch.failed[i] = true;
            continue;
        }
        std::vector<std::size_t> differing = DifferingReportBytes(layout, image, buffer);
        if (!differing.empty()) result.mismatches.push_back({layout.reportId, std::move(differing)});
    }
    return result;
}

bool BoardLink::GetReport(const ReportLayout& layout, FeatureReportBuffer& buffer, std::string& reason) {
    buffer[0] = layout.reportId;
    const int received = device_ ? device_->GetFeatureReport(buffer) : -1;
    const auto needed = static_cast<int>(CompleteReportLength(layout));
    if (received < 0) {
        reason = device_ ? device_->LastError() : kNoOpenBoardText;
        return false;
    }
    // A board whose descriptor declares shorter reports returns fewer than
    // 50 bytes; all that matters is that the payload came.  A shorter reply
    // succeeded as far as the system is concerned, so its own text would say
    // nothing useful ("Success"): say what came.
    if (received < needed) {
        reason = "reply of " + std::to_string(received) + " of " + std::to_string(needed) + " bytes";
        return false;
    }
    // The reply's first byte is the report it carries: another report's bytes
    // taken for this one would scramble the configuration.
    if (buffer[0] != layout.reportId) {
        reason = "reply carries report " + std::to_string(buffer[0]) + ", not " + std::to_string(layout.reportId);
        return false;
    }
    return true;
}

// The list and the selection stay, so Relist can still tell what changed. Transfers fail until
// Select or Discover opens a board again.
void BoardLink::Close() { device_.reset(); }

}  // namespace velkor
