// Linux: the simulator's folder through inotify.  Every name that appears
// or goes counts, whatever it is: the caller lists the folder again and
// compares, so a write that replaces a board's file changes nothing it shows.
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "device/FolderWatcher.h"

namespace velkor {
namespace {

class InotifyFolderWatcher final : public BoardWatcher {
public:
    InotifyFolderWatcher(const std::string& folder, Changed boardsChanged) : BoardWatcher(std::move(boardsChanged)) {
        descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (descriptor_ < 0 ||
            inotify_add_watch(descriptor_, folder.c_str(),
                              IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF) < 0)
            problem_ = "Can't watch " + folder + ": " + std::strerror(errno);
    }

    ~InotifyFolderWatcher() override {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    WakeUp HowToWake() const override { return WakeUp::Descriptor; }
    int Descriptor() const override { return descriptor_; }

    void Dispatch() override {
        if (descriptor_ < 0) return;
        bool changed = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(descriptor_, buffer, sizeof buffer);
            if (got > 0) {
                changed = true;
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            break;  // EAGAIN: all taken
        }
        if (changed) BoardsChanged();
    }

private:
    int descriptor_ = -1;
};

}  // namespace

std::unique_ptr<BoardWatcher> MakeFolderWatcher(const std::string& folder, BoardWatcher::Changed boardsChanged) {
    return std::make_unique<InotifyFolderWatcher>(folder, std::move(boardsChanged));
}

}  // namespace velkor
