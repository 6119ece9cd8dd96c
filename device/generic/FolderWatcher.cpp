// Systems without inotify: the simulator's folder is looked at twice a
// second, and a change of the names in it is a change of boards.  Only the
// simulator does this; real boards come with the system's notifications.
//
// Each look also asks which folder the path leads to, so that one deleted,
// renamed away or replaced by another (a symlink repointed) is told as such.
// The standard library knows whether two paths are one file but keeps no
// file's identity to compare with one gone, so that comes from the system:
// the volume and file index on Windows, the device and inode elsewhere.
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "device/FolderWatcher.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

// What tells one folder from another at the same path.
struct Identity {
    unsigned long long device = 0;
    unsigned long long file = 0;
    bool operator==(const Identity& other) const { return device == other.device && file == other.file; }
};

// The folder the path leads to now, through any links; none when nothing
// there is a folder.
std::optional<Identity> FolderAt(const fs::path& path) {
#ifdef _WIN32
    // Opened for its attributes only, sharing everything: it must not stop
    // anyone deleting or renaming the folder.
    const HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (!known || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return Identity{info.dwVolumeSerialNumber,
                    (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
#else
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return Identity{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
#endif
}

class PollingFolderWatcher final : public BoardWatcher {
public:
    PollingFolderWatcher(const std::string& folder, Changed boardsChanged)
        : BoardWatcher(std::move(boardsChanged)), path_(fs::u8path(folder)), identity_(FolderAt(path_)), names_(Names()) {
        folder_ = folder;
    }

    WakeUp HowToWake() const override { return WakeUp::Poll; }

    void Dispatch() override {
        const std::optional<Identity> before = identity_;
        identity_ = FolderAt(path_);
        bool changed = true;
        if (before && !identity_) FolderChanged(FolderNews::Gone);
        else if (!before && identity_) FolderChanged(FolderNews::Back);
        else if (before && identity_ && !(*before == *identity_)) FolderChanged(FolderNews::Replaced);
        else changed = false;
        std::set<fs::path> now = Names();
        if (now == names_ && !changed) return;
        names_ = std::move(now);
        BoardsChanged();
    }

private:
    std::set<fs::path> Names() const {
        std::set<fs::path> names;
        std::error_code ec;
        for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec))
            names.insert(it->path().filename());
        return names;
    }

    fs::path path_;
    std::optional<Identity> identity_;  // the folder looked at last; none while it is gone
    std::set<fs::path> names_;
};

}  // namespace

std::unique_ptr<BoardWatcher> MakeFolderWatcher(const std::string& folder, BoardWatcher::Changed boardsChanged) {
    return std::make_unique<PollingFolderWatcher>(folder, std::move(boardsChanged));
}

}  // namespace velkor
