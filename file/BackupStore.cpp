#include "file/BackupStore.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <tuple>

#include "file/ConfigFile.h"
#include "file/UserFolders.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "file/TemporaryName.h"
#include "file/posix/RemoveOnSignal.h"
#endif

namespace velkor {
namespace fs = std::filesystem;
namespace {

constexpr const char* kStampPattern = "0000-00-00T00-00-00Z";  // 0 stands for a digit
constexpr std::size_t kStampLength = 20;
constexpr std::size_t kSequenceDigits = 6;  // the fewest; more once the numbers need them
// The last number a backup can have, and its width: past it a backup is
// refused, since the numbers must only grow.
constexpr unsigned long long kLastSequence = std::numeric_limits<unsigned long long>::max();
constexpr std::size_t kMostSequenceDigits = std::numeric_limits<unsigned long long>::digits10 + 1;
constexpr const char* kSuffix = ".xml";
// What a save's temporary file is called until it is complete; one older
// than this was left by a velkor that was killed.
constexpr const char* kTemporaryPrefix = ".velkor-";
constexpr std::time_t kTemporaryLifetime = 60;  // seconds

// A backup file name: "000051-2026-12-14T09-30-05Z.xml", a sequence number
// from 1 on and the time.  Names of earlier versions have the time alone and
// sequence 0: "2026-12-14T09-30-05Z.xml", and "...Z-2.xml" (number 2) for a
// second backup within one second.
struct BackupName {
    unsigned long long sequence = 0;
    std::string stamp;
    unsigned number = 1;
    bool operator<(const BackupName& other) const {
        return std::tie(sequence, stamp, number) < std::tie(other.sequence, other.stamp, other.number);
    }
};

std::string FileNameOf(const BackupName& name) {
    std::string text;
    if (name.sequence > 0) {
        text = std::to_string(name.sequence);
        if (text.size() < kSequenceDigits) text.insert(0, kSequenceDigits - text.size(), '0');
        text += '-';
    }
    text += name.stamp;
    if (name.number > 1) text += "-" + std::to_string(name.number);
    return text + kSuffix;
}

bool IsStamp(const std::string& text) {
    if (text.size() != kStampLength) return false;
    for (std::size_t i = 0; i < kStampLength; ++i) {
        const char want = kStampPattern[i];
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (want == '0' ? !digit : text[i] != want) return false;
    }
    return true;
}

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number in text, when it is one that fits (every number Keep gives does).
std::optional<unsigned long long> SequenceOf(const std::string& text) {
    if (!AllDigits(text) || text.size() > kMostSequenceDigits) return std::nullopt;
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The name's parts, when it is a backup's name as FileNameOf writes it.
std::optional<BackupName> ParseBackupName(const std::string& name) {
    const std::size_t suffixLength = std::char_traits<char>::length(kSuffix);
    if (name.size() < kStampLength + suffixLength || name.compare(name.size() - suffixLength, suffixLength, kSuffix) != 0)
        return std::nullopt;
    const std::string base = name.substr(0, name.size() - suffixLength);
    BackupName parsed;
    if (IsStamp(base.substr(0, kStampLength))) {  // an earlier version's name
        parsed.stamp = base.substr(0, kStampLength);
        if (base.size() > kStampLength) {
            const std::string number = base.substr(kStampLength + 1);
            if (base[kStampLength] != '-' || !AllDigits(number) || number.size() > 6) return std::nullopt;
            parsed.number = static_cast<unsigned>(std::stoul(number));
        }
    } else {
        const std::size_t dash = base.find('-');
        if (dash == std::string::npos || !IsStamp(base.substr(dash + 1))) return std::nullopt;
        const std::optional<unsigned long long> sequence = SequenceOf(base.substr(0, dash));
        if (!sequence) return std::nullopt;
        parsed.sequence = *sequence;
        parsed.stamp = base.substr(dash + 1);
        if (parsed.sequence == 0) return std::nullopt;
    }
    // One spelling each ("-1", "-02", "51-" are not), so that no two files share a place in the order.
    if (FileNameOf(parsed) != name) return std::nullopt;
    return parsed;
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

// A document is never empty: an empty file under a backup's name is one
// whose name is claimed while the backup is still being put there.
bool IsEmptyFile(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.file_size(ec) == 0 && !ec;
}

// The backups in one board's folder, newest first.
std::vector<Found> BackupsIn(const fs::path& folder) {
    std::vector<Found> found;
    std::error_code ec;
    fs::directory_iterator entry(folder, ec);
    for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
        std::error_code typeError;
        if (!entry->is_regular_file(typeError) || IsEmptyFile(*entry)) continue;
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

// A file's modification time on the clock of std::time.
std::time_t ModifiedAt(const fs::file_time_type& modified) {
    const auto sinceNow = modified - fs::file_time_type::clock::now();
    return std::chrono::system_clock::to_time_t(
        std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceNow));
}

// A save in progress is younger; an older temporary file's writer was killed
// before it could remove it, and so was an older empty file's under a
// backup's name, which claimed the name for a backup never put there.
void RemoveLeftTemporaries(const fs::path& folder, std::time_t now) {
    std::error_code ec;
    fs::directory_iterator entry(folder, ec);
    for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
        std::error_code fileError;
        const std::string name = entry->path().filename().u8string();
        const bool left = name.rfind(kTemporaryPrefix, 0) == 0 || (ParseBackupName(name) && IsEmptyFile(*entry));
        if (!left || !entry->is_regular_file(fileError)) continue;
        const fs::file_time_type modified = entry->last_write_time(fileError);
        if (!fileError && now - ModifiedAt(modified) > kTemporaryLifetime) fs::remove(entry->path(), fileError);
    }
}

bool IsAnyOf(const fs::path& path, const std::vector<std::string>& files) {
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        std::error_code ec;
        return !file.empty() && fs::equivalent(path, fs::u8path(file), ec) && !ec;
    });
}

#ifndef _WIN32
int SystemRenameNoReplace(const char* from, const char* to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

int SystemLink(const char* from, const char* to) { return ::link(from, to); }

// What a call says that this file system (or this system) does not have:
// FAT's link says EPERM, a file system without the rename's flag EINVAL, a
// kernel without renameat2 ENOSYS.  Any other failure is the backup's own.
bool IsMissingCall(int error) {
    constexpr int kMissing[] = {EPERM, EINVAL, ENOSYS, ENOTSUP, EOPNOTSUPP, EXDEV};
    return std::find(std::begin(kMissing), std::end(kMissing), error) != std::end(kMissing);
}

bool WriteAll(int fd, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Gives the complete file at temporary the name target, unless a file has that
// name already: 0, or the errno why not (EEXIST when another file was first).
int MoveToNewName(const NoReplaceCalls& calls, const std::string& temporary, const std::string& target) {
    if (calls.renameNoReplace(temporary.c_str(), target.c_str()) == 0) return 0;
    if (!IsMissingCall(errno)) return errno;
    if (calls.link(temporary.c_str(), target.c_str()) == 0) {
        ::unlink(temporary.c_str());  // were this to fail, the folder's next use removes it
        return 0;
    }
    if (!IsMissingCall(errno)) return errno;
    // Neither call: the name is claimed by creating it, which fails when a
    // file is there, and the complete file is renamed over that empty one,
    // which is this velkor's own.  Until then the empty file is no backup.
    const int claimed = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (claimed < 0) return errno;
    ::close(claimed);
    if (::rename(temporary.c_str(), target.c_str()) == 0) return 0;
    const int why = errno;
    ::unlink(target.c_str());
    return why;
}
#endif

// Writes document as a new file at path: complete before it has that name,
// and never in the place of another file.
SaveResult WriteNewBackup(const fs::path& path, const std::string& document, const NoReplaceCalls& calls) {
#ifdef _WIN32
    // A move without MOVEFILE_REPLACE_EXISTING fails when the name is taken,
    // on every file system Windows has, FAT included.
    (void)calls;
    return WriteFileAtomically(path.u8string(), document, ReplaceOnly::NewFile);
#else
    // Not WriteFileAtomically: it puts a new file in place by a hard link
    // alone, which FAT and others do not have.
    const std::string target = path.native();
    std::string temporary;
    std::optional<RemoveOnSignal> guard;
    int fd = -1;
    int why = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = (path.parent_path() / TemporaryName(static_cast<std::uint64_t>(::getpid()))).native();
        guard.emplace(temporary);  // before the file exists: no moment without the guard
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        why = fd < 0 ? errno : 0;
        if (fd < 0) guard.reset();
        if (fd < 0 && why != EEXIST) break;
    }
    if (fd < 0) return SaveResult::Failed(std::strerror(why));
    if (!WriteAll(fd, document) || ::fsync(fd) != 0) why = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && why == 0) why = errno;
    if (why == 0) why = MoveToNewName(calls, temporary, target);
    if (why == 0) return SaveResult::Done();
    ::unlink(temporary.c_str());
    return SaveResult::Failed(std::strerror(why));
#endif
}

// Why a folder whose newest backup has the last number takes no more.
std::string NoNumberLeft(const fs::path& folder) {
    return "can't keep another backup in " + folder.u8string() + " (its backups have used every number up to " +
           std::to_string(kLastSequence) + "; move them elsewhere to start again from 1)";
}

}  // namespace

#ifdef _WIN32
NoReplaceCalls NoReplaceCalls::System() { return {}; }
#else
NoReplaceCalls NoReplaceCalls::System() { return {SystemRenameNoReplace, SystemLink}; }
#endif

std::string BackupStore::DefaultFolder() { return BackupsFolder(); }

std::string BackupStore::BoardFolder(const std::string& serialNumber) const {
    return (fs::u8path(folder_) / fs::u8path(BoardFileName(serialNumber))).u8string();
}

KeepResult BackupStore::Keep(const std::string& serialNumber, const ConfigImage& image, std::time_t now,
                             const Annotations& notes) const {
    KeepResult result;
    const fs::path folder = fs::u8path(BoardFolder(serialNumber));
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        result.error = "can't create " + folder.u8string() + " (" + ec.message() + ")";
        return result;
    }
    RemoveLeftTemporaries(folder, now);
    const std::vector<Found> existing = BackupsIn(folder);
    if (!existing.empty()) {
        ConfigImage newest;
        Annotations newestNotes;
        if (LoadConfiguration(existing.front().path.u8string(), newest, nullptr, nullptr, &newestNotes) ==
                LoadOutcome::Loaded &&
            newest == image && newestNotes == notes) {
            result.path = existing.front().path.u8string();
            return result;
        }
    }

    const unsigned long long newest = existing.empty() ? 0 : existing.front().name.sequence;
    if (newest == kLastSequence) {
        result.error = NoNumberLeft(folder);
        return result;
    }
    BackupName name{newest + 1, StampOf(now)};
    if (name.stamp.empty()) {
        result.error = "the clock gives no time";
        return result;
    }
    const std::string document = ConfigurationDocument(image, notes);
    if (document.empty()) {
        result.error = "the document could not be made";
        return result;
    }
    // Another velkor keeping a backup of a board with the same serial number
    // at the same moment may take a number first: the next one is free.
    for (int attempt = 0;; ++attempt, ++name.sequence) {
        const fs::path path = folder / FileNameOf(name);
        const SaveResult saved = WriteNewBackup(path, document, calls_);
        if (saved) {
            result.path = path.u8string();
            return result;
        }
        if (!fs::exists(path, ec) || attempt == 100) {
            result.error = "can't write " + path.u8string() + " (" + saved.reason + ")";
            return result;
        }
        if (name.sequence == kLastSequence) {
            result.error = NoNumberLeft(folder);
            return result;
        }
    }
}

void BackupStore::Prune(const std::string& serialNumber, const std::vector<std::string>& kept) const {
    // Only the board's own folder: earlier versions' folders may be shared.
    // In it, the first version's backups (named by the time alone) may be
    // another serial number's, whose name it made the same ("a:b" is "a_b").
    const bool ownsFirstBackups = !MayHoldOtherSerialsFirstBackups(BoardFileName(serialNumber));
    const std::vector<Found> all = BackupsIn(fs::u8path(BoardFolder(serialNumber)));
    for (std::size_t i = kKeptPerBoard; i < all.size(); ++i) {
        if (IsAnyOf(all[i].path, kept) || (all[i].name.sequence == 0 && !ownsFirstBackups)) continue;
        std::error_code ec;
        fs::remove(all[i].path, ec);
    }
}

std::vector<Backup> BackupStore::List(const std::string& serialNumber) const {
    std::vector<Found> all = BackupsIn(fs::u8path(BoardFolder(serialNumber)));
    // Then those of the folders earlier versions named otherwise, older
    // than any made since.
    for (const EarlierBoardFileName& earlier : EarlierBoardFileNames(serialNumber)) {
        fs::path folder;
        try {
            folder = fs::u8path(folder_) / fs::u8path(earlier.name);
        } catch (const fs::filesystem_error&) {
            continue;  // not UTF-8, which Windows cannot spell: no version made such a folder there
        }
        for (Found& found : BackupsIn(folder))
            if (!earlier.firstVersion || found.name.sequence == 0) all.push_back(std::move(found));
    }
    return AsBackups(all);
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
    // Boards' sequences are their own; across boards the time is all there is.
    std::stable_sort(all.begin(), all.end(), [](const Found& a, const Found& b) {
        return std::tie(b.name.stamp, b.name.number) < std::tie(a.name.stamp, a.name.number);
    });
    return AsBackups(all);
}

}  // namespace velkor
