#include "device/simulated/DirectoryPlatform.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "device/BoardMemory.h"
#include "file/ConfigFile.h"
#include "file/UserFolders.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kBoardFileSuffix = ".xml";
constexpr const char* kGoneText = "the board's file is gone";
constexpr const char* kStickySuffix = ".sticky";
constexpr const char* kNoReadBackSuffix = ".noreadback";
constexpr const char* kSignalSuffix = ".signal";
constexpr const char* kRefusedText = "the board refuses to be read back";
constexpr const char* kLockSuffix = ".lock";

// The serial number a file name gives, or nothing when the file is no board.
std::optional<std::string> SerialFromFileName(const std::string& name) {
    if (name.empty() || name.front() == '.') return std::nullopt;
    if (name.size() <= kBoardFileSuffix.size()) return std::nullopt;
    if (name.compare(name.size() - kBoardFileSuffix.size(), kBoardFileSuffix.size(), kBoardFileSuffix) != 0)
        return std::nullopt;
    return name.substr(0, name.size() - kBoardFileSuffix.size());
}

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::u8path(path), ec);
}

// The board file's path with another suffix in place of ".xml".
std::string SidePath(const std::string& boardPath, const char* suffix) {
    return boardPath.substr(0, boardPath.size() - kBoardFileSuffix.size()) + suffix;
}

// The report bytes a ".sticky" file names, by report ID; none without the file.
std::map<std::uint8_t, std::set<std::size_t>> StickyBytes(const std::string& boardPath) {
    std::map<std::uint8_t, std::set<std::size_t>> sticky;
    std::ifstream in(fs::u8path(SidePath(boardPath, kStickySuffix)));
    unsigned report = 0;
    std::size_t byte = 0;
    while (in >> report >> byte)
        if (report <= 0xFF) sticky[static_cast<std::uint8_t>(report)].insert(byte);
    return sticky;
}

// The signal a ".signal" file names ("INT" or "TERM"), raised when the board
// has taken the first report of a write: an interruption arriving while a
// write is half done, at a point a test can rely on.  0 without the file.
int SignalOnFirstSend(const std::string& boardPath) {
    std::ifstream in(fs::u8path(SidePath(boardPath, kSignalSuffix)));
    std::string name;
    in >> name;
    if (name == "INT") return SIGINT;
    if (name == "TERM") return SIGTERM;
    return 0;
}

class DirectoryBoard final : public HidDevice {
public:
    DirectoryBoard(std::string path, std::string serialNumber)
        : path_(std::move(path)), serialNumber_(std::move(serialNumber)) {}

    std::optional<std::string> SerialNumber() override {
        if (!IsRegularFile(path_)) {
            lastError_ = kGoneText;
            return std::nullopt;
        }
        return serialNumber_;
    }

    int GetFeatureReport(FeatureReportBuffer& buffer) override {
        if (hasTakenSend_ && IsRegularFile(SidePath(path_, kNoReadBackSuffix))) {
            lastError_ = kRefusedText;
            return -1;
        }
        ConfigImage memory;
        if (!Load(memory)) return -1;
        if (!AnswerGetFeature(memory, buffer)) return Refuse(buffer[0]);
        return static_cast<int>(buffer.size());
    }

    int SendFeatureReport(const FeatureReportBuffer& buffer) override {
        // Read first: the board keeps its firmware version and the file keeps
        // bytes 48..63, which no report carries.
        ConfigImage memory;
        if (!Load(memory)) return -1;
        FeatureReportBuffer stored = buffer;
        const auto sticky = StickyBytes(path_);
        const auto kept = sticky.find(buffer[0]);
        if (kept != sticky.end()) KeepOldBytes(memory, kept->second, stored);
        if (!StoreSentFeature(stored, memory)) return Refuse(buffer[0]);
        // Only over the file still there: a board unplugged meanwhile stays unplugged.
        const SaveResult saved = SaveConfiguration(memory, path_, ReplaceOnly::ExistingFile);
        if (!saved) {
            lastError_ = "can't write " + path_ + " (" + saved.reason + ")";
            return -1;
        }
        if (!hasTakenSend_)
            if (const int signal = SignalOnFirstSend(path_); signal != 0) std::raise(signal);
        hasTakenSend_ = true;
        return static_cast<int>(buffer.size());
    }

    std::string LastError() const override { return lastError_; }

private:
    bool Load(ConfigImage& memory) {
        if (!IsRegularFile(path_)) {
            lastError_ = kGoneText;
            return false;
        }
        const LoadOutcome outcome = LoadConfiguration(path_, memory);
        if (outcome != LoadOutcome::Loaded) {
            lastError_ = path_ + ":" + LoadOutcomeText(outcome);
            return false;
        }
        return true;
    }

    int Refuse(std::uint8_t reportId) {
        lastError_ = "no report " + std::to_string(reportId);
        return -1;
    }

    std::string path_;
    std::string serialNumber_;
    std::string lastError_;
    bool hasTakenSend_ = false;
};

}  // namespace

DirectoryPlatform::DirectoryPlatform(std::string folder) : folder_(std::move(folder)) {}

std::vector<HidInterfaceInfo> DirectoryPlatform::Enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    std::vector<HidInterfaceInfo> boards;
    if ((vendorId != 0 && vendorId != kBoardVendorId) || (productId != 0 && productId != kBoardProductId))
        return boards;

    std::error_code ec;
    fs::directory_iterator entry(fs::u8path(folder_), ec);
    if (ec) {
        listingError_ = "Simulator folder " + folder_ + " can't be read (" + ec.message() + ")";
        return boards;
    }
    listingError_.clear();
    std::vector<std::pair<std::string, std::string>> found;  // file name, path
    // Stepped with an error code: the folder may change while we read it,
    // and a range-for would throw then.
    for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
        const std::string name = entry->path().filename().u8string();
        std::error_code typeError;
        if (!SerialFromFileName(name) || !entry->is_regular_file(typeError)) continue;
        found.emplace_back(name, entry->path().u8string());
    }
    // std::string compares as unsigned bytes, which is the order we promise.
    std::sort(found.begin(), found.end());
    for (auto& [name, path] : found)
        // A file's name is its serial number: that tells a board put in its place.
        boards.push_back({std::move(path), kBoardVendorId, kBoardProductId, SerialFromFileName(name), std::string()});
    return boards;
}

OpenResult DirectoryPlatform::Open(const std::string& path) {
    OpenResult result;
    // Only a listed board file: a send rewrites the file, so nothing else may open.
    for (HidInterfaceInfo& board : Enumerate(kBoardVendorId, kBoardProductId)) {
        if (board.path != path) continue;
        result.device = std::make_unique<DirectoryBoard>(path, board.serialNumber.value_or(""));
        return result;
    }
    // Its file was removed a moment ago: the board was pulled out.  The
    // caller names the path.
    result.reason = "no such board file";
    result.gone = true;
    return result;
}

// ".SERIAL.lock" beside "SERIAL.xml": not the board file itself, which every
// send replaces by renaming a new file over it, so that a lock on it would
// be on a file the next velkor no longer opens.  The dot keeps it out of the
// board list.  SERIAL is the board's own name in the file system, as its
// backups' folder has it: the serial number while it is short and plain,
// else a shortened one and a hash of it, so that a serial number as long as
// a file name may be still leaves room for the dot and ".lock", and two that
// differ only far into their names do not share a lock.
BoardLockTarget DirectoryPlatform::LockTarget(const std::string& path, const std::string&) const {
    const fs::path board = fs::u8path(path);
    const std::string name = board.filename().u8string();
    const std::string serial = name.substr(0, name.size() - kBoardFileSuffix.size());
    return {(board.parent_path() / fs::u8path("." + BoardFileName(serial) + kLockSuffix)).u8string(), true};
}

}  // namespace velkor
