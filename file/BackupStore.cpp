#include "file/BackupStore.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "file/ConfigFile.h"
#include "file/SerialFileName.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

constexpr const char* kStampPattern = "0000-00-00T00-00-00Z";  // 0 stands for a digit
constexpr std::size_t kStampLength = 20;
constexpr const char* kSuffix = ".xml";

// A backup file name: its time stamp and, for a second backup within the
// same second, its number ("...Z-2.xml").
struct BackupName {
    std::string stamp;
    unsigned number = 1;
    bool operator<(const BackupName& other) const {
        return stamp != other.stamp ? stamp < other.stamp : number < other.number;
    }
};

std::optional<BackupName> ParseBackupName(const std::string& name) {
    if (name.size() < kStampLength + 4) return std::nullopt;
    for (std::size_t i = 0; i < kStampLength; ++i) {
        const char want = kStampPattern[i];
        const bool digit = name[i] >= '0' && name[i] <= '9';
        if (want == '0' ? !digit : name[i] != want) return std::nullopt;
    }
    BackupName parsed{name.substr(0, kStampLength)};
    std::string rest = name.substr(kStampLength);
    if (rest == kSuffix) return parsed;
    // "-N.xml" with N from 2 on, without leading zeros
    if (rest.size() < 6 || rest[0] != '-' || rest[1] < '1' || rest[1] > '9' ||
        rest.compare(rest.size() - 4, 4, kSuffix) != 0)
        return std::nullopt;
    const std::string digits = rest.substr(1, rest.size() - 5);
    if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    parsed.number = static_cast<unsigned>(std::stoul(digits));
    if (parsed.number < 2) return std::nullopt;
    return parsed;
}

std::string FileNameOf(const BackupName& name) {
    return name.stamp + (name.number > 1 ? "-" + std::to_string(name.number) : std::string()) + kSuffix;
}

// "2026-12-14T09-30-05Z" as a person reads it: "2026-12-14T09:30:05Z".
std::string TimeText(const std::string& stamp) {
    std::string text = stamp;
    text[13] = ':';
    text[16] = ':';
    return text;
}

std::string StampOf(std::time_t now) {
    char text[kStampLength + 1] = {};
    // gmtime: one thread only reaches this, so its shared buffer is fine.
    const std::tm* utc = std::gmtime(&now);
    if (!utc || std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%SZ", utc) != kStampLength) return {};
    return text;
}

struct Found {
    BackupName name;
    fs::path path;
};

// The backups in one board's folder, newest first.
std::vector<Found> BackupsIn(const fs::path& folder) {
    std::vector<Found> found;
    std::error_code ec;
    fs::directory_iterator entry(folder, ec);
    for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
        std::error_code typeError;
        if (!entry->is_regular_file(typeError)) continue;
        if (auto name = ParseBackupName(entry->path().filename().u8string()))
            found.push_back({std::move(*name), entry->path()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return b.name < a.name; });
    return found;
}

std::vector<Backup> AsBackups(const std::vector<Found>& found) {
    std::vector<Backup> backups;
    for (const Found& f : found) backups.push_back({f.path.u8string(), TimeText(f.name.stamp)});
    return backups;
}

}  // namespace

std::string BackupStore::BoardFolder(const std::string& serialNumber) const {
    std::string name = FileNameForSerial(serialNumber);
    if (name.empty()) name = "_";
    return (fs::u8path(folder_) / fs::u8path(name)).u8string();
}

KeepResult BackupStore::Keep(const std::string& serialNumber, const ConfigImage& image, std::time_t now) const {
    KeepResult result;
    const fs::path folder = fs::u8path(BoardFolder(serialNumber));
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        result.error = "can't create " + folder.u8string() + " (" + ec.message() + ")";
        return result;
    }
    const std::vector<Found> existing = BackupsIn(folder);
    if (!existing.empty()) {
        ConfigImage newest;
        if (LoadConfiguration(existing.front().path.u8string(), newest) == LoadOutcome::Loaded && newest == image) {
            result.path = existing.front().path.u8string();
            return result;
        }
    }

    BackupName name{StampOf(now)};
    if (name.stamp.empty()) {
        result.error = "the clock gives no time";
        return result;
    }
    // A second write within the same second gets the next number; a clock
    // set back still never overwrites a backup.
    while (fs::exists(folder / FileNameOf(name), ec)) ++name.number;
    const fs::path path = folder / FileNameOf(name);
    if (!SaveConfiguration(image, path.u8string())) {
        result.error = "can't write " + path.u8string();
        return result;
    }
    result.path = path.u8string();

    const std::vector<Found> all = BackupsIn(folder);
    for (std::size_t i = kKeptPerBoard; i < all.size(); ++i) {
        if (all[i].path == path) continue;  // the one just kept stays, whatever the clock says
        fs::remove(all[i].path, ec);
    }
    return result;
}

std::vector<Backup> BackupStore::List(const std::string& serialNumber) const {
    return AsBackups(BackupsIn(fs::u8path(BoardFolder(serialNumber))));
}

std::vector<Backup> BackupStore::ListAll() const {
    std::vector<Found> all;
    std::error_code ec;
    fs::directory_iterator entry(fs::u8path(folder_), ec);
    for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
        std::error_code typeError;
        if (!entry->is_directory(typeError)) continue;
        std::vector<Found> board = BackupsIn(entry->path());
        all.insert(all.end(), board.begin(), board.end());
    }
    std::stable_sort(all.begin(), all.end(), [](const Found& a, const Found& b) { return b.name < a.name; });
    return AsBackups(all);
}

}  // namespace velkor
