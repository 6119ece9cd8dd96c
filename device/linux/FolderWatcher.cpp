// Linux: the simulator's folder through inotify.  Every name that appears
// or goes counts, whatever it is: the caller lists the folder again and
// compares, so a write that replaces a board's file changes nothing it shows.
//
// A watch holds an inode, not a path: once the folder is deleted or renamed
// away, or a symlink that leads to it is repointed, a watch on it alone
// hears nothing of the folder now at the path.  So every folder the path
// passes through on the way is watched too, for the one name in it that
// leads on ("/" for "tmp", "/tmp" for "x", "/tmp/x" for "boards"), symlinks
// followed as the system follows them, so that their own folders and their
// targets' are on the way as well.  When any of those names comes, goes or
// is replaced, or the folder itself goes, the way is watched afresh from the
// top.  Not only the parent: a parent deleted with the folder (rm -r of the
// tree above it), a link's target deleted and made again or a link higher
// up repointed would leave us deaf again.  Watching the way, rather than
// looking at the path now and then, hears a repointed link the moment it
// happens and costs nothing while nothing happens; only a file system
// mounted over a folder on the way reaches no watch.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "device/FolderWatcher.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

// A name in the folder came or went, or the folder itself went.
constexpr std::uint32_t kFolderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// The same in a folder on the way; only the name that leads on matters.
constexpr std::uint32_t kWayEvents = kFolderEvents;
// The watched inode is no more where it was, or no more watched.
constexpr std::uint32_t kSelfGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// What tells one folder from another at the same path.
struct Identity {
    dev_t device;
    ino_t inode;
    bool operator==(const Identity& other) const { return device == other.device && inode == other.inode; }
};

// The folder the path leads to now, through any symlinks; none when nothing
// there is a folder.
std::optional<Identity> FolderAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

class InotifyFolderWatcher final : public BoardWatcher {
public:
    InotifyFolderWatcher(const std::string& folder, Changed boardsChanged) : BoardWatcher(std::move(boardsChanged)) {
        folder_ = folder;
        descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (descriptor_ < 0) {
            problem_ = "Can't watch " + folder + ": " + std::strerror(errno);
            return;
        }
        std::error_code ec;
        const fs::path absolute = fs::absolute(fs::u8path(folder), ec);
        path_ = ec ? fs::u8path(folder) : absolute;
        Arm();
    }

    ~InotifyFolderWatcher() override {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    WakeUp HowToWake() const override { return WakeUp::Descriptor; }
    int Descriptor() const override { return descriptor_; }

    void Dispatch() override {
        if (descriptor_ < 0) return;
        bool changed = false;
        bool rearm = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(descriptor_, buffer, sizeof buffer);
            if (got > 0) {
                for (ssize_t at = 0; at < got;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                    Take(*event, changed, rearm);
                }
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            break;  // EAGAIN: all taken
        }
        if (rearm) {
            const std::optional<Identity> before = identity_;
            Arm();
            if (before && !identity_) FolderChanged(FolderNews::Gone);
            if (!before && identity_) FolderChanged(FolderNews::Back);
            if (before && identity_ && !(*before == *identity_)) FolderChanged(FolderNews::Replaced);
            // Boards may have come or gone while nothing watched; listing again tells.
            changed = true;
        }
        if (changed) BoardsChanged();
    }

private:
    void Take(const inotify_event& event, bool& changed, bool& rearm) const {
        if (event.mask & IN_Q_OVERFLOW) {  // events were lost: anything may have happened
            rearm = true;
            return;
        }
        // Events of watches dropped when the way was watched afresh are no
        // longer ours: inotify still tells their end (IN_IGNORED).
        if (event.wd == folderWatch_) {
            if (event.mask & kSelfGone) rearm = true;
            else changed = true;
        }
        const auto onTheWay = wayWatches_.find(event.wd);
        if (onTheWay == wayWatches_.end()) return;
        if (event.mask & kSelfGone) {
            rearm = true;
            return;
        }
        if (event.len == 0) return;
        const std::string name(event.name);  // inotify pads it with NULs
        const auto& leading = onTheWay->second;
        if (std::find(leading.begin(), leading.end(), name) != leading.end()) rearm = true;
    }

    // Walks the path as the system resolves it, from the top, watching each
    // folder it looks a name up in, up to the first name not there: the
    // folder holding it tells when it comes.
    void WatchTheWay() {
        const fs::path below = path_.relative_path();
        std::deque<fs::path> names(below.begin(), below.end());
        fs::path folder = path_.root_path();
        int links = 0;
        while (!names.empty()) {
            const fs::path name = names.front();
            names.pop_front();
            if (name.empty() || name == ".") continue;
            if (name == "..") {  // folder holds no symlinks: its parent is the one the system takes
                folder = folder.parent_path();
                continue;
            }
            // IN_MASK_ADD: one folder may be on the way twice ("a/.." or a
            // link back), and the folder itself one of them; each keeps
            // what it asked for.
            const int watch =
                inotify_add_watch(descriptor_, folder.c_str(), kWayEvents | IN_ONLYDIR | IN_MASK_ADD);
            if (watch >= 0) wayWatches_[watch].push_back(name.string());
            const fs::path next = folder / name;
            struct stat info {};
            if (::lstat(next.c_str(), &info) != 0) return;
            // As many links as the system follows in one path; more is a loop.
            if (S_ISLNK(info.st_mode) && ++links <= 40) {
                std::error_code ec;
                const fs::path target = fs::read_symlink(next, ec);
                if (ec) return;
                if (target.is_absolute()) folder = target.root_path();
                const fs::path along = target.relative_path();
                names.insert(names.begin(), along.begin(), along.end());
                continue;
            }
            folder = next;
        }
    }

    // Watches the way and then the folder, in place of whatever was watched.
    // Top down, each folder is watched before the name in it is looked up: a
    // name that comes after its folder is watched is told, one that came
    // before is found, so nothing slips between.
    void Arm() {
        for (const auto& [watch, names] : wayWatches_) inotify_rm_watch(descriptor_, watch);
        wayWatches_.clear();
        if (folderWatch_ >= 0) inotify_rm_watch(descriptor_, folderWatch_);
        folderWatch_ = -1;

        WatchTheWay();
        folderWatch_ = inotify_add_watch(descriptor_, path_.c_str(), kFolderEvents | IN_ONLYDIR | IN_MASK_ADD);
        const int watchError = errno;
        // After the watch: a folder replaced in between is told by the way,
        // and the next arming takes the new one.
        identity_ = FolderAt(path_);
        if (folderWatch_ >= 0) problem_.clear();
        else problem_ = "Can't watch " + folder_ + ": " + std::strerror(watchError);
    }

    int descriptor_ = -1;
    fs::path path_;  // the folder's path made absolute
    int folderWatch_ = -1;
    std::map<int, std::vector<std::string>> wayWatches_;  // each watch of the way, with the names that lead on
    std::optional<Identity> identity_;                    // the folder watched; none while it is gone
};

}  // namespace

std::unique_ptr<BoardWatcher> MakeFolderWatcher(const std::string& folder, BoardWatcher::Changed boardsChanged) {
    return std::make_unique<InotifyFolderWatcher>(folder, std::move(boardsChanged));
}

}  // namespace velkor
