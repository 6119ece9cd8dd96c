// Systems without inotify: the simulator's folder is looked at twice a
// second, and a change of the names in it is a change of boards.  Only the
// simulator does this; real boards come with the system's notifications.
#include <filesystem>
#include <set>
#include <system_error>

#include "device/FolderWatcher.h"

namespace velkor {
namespace fs = std::filesystem;
namespace {

class PollingFolderWatcher final : public BoardWatcher {
public:
    PollingFolderWatcher(const std::string& folder, Changed boardsChanged)
        : BoardWatcher(std::move(boardsChanged)), folder_(fs::u8path(folder)), names_(Names()) {}

    WakeUp HowToWake() const override { return WakeUp::Poll; }

    void Dispatch() override {
        std::set<fs::path> now = Names();
        if (now == names_) return;
        names_ = std::move(now);
        BoardsChanged();
    }

private:
    std::set<fs::path> Names() const {
        std::set<fs::path> names;
        std::error_code ec;
        for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
            names.insert(it->path().filename());
        return names;
    }

    fs::path folder_;
    std::set<fs::path> names_;
};

}  // namespace

std::unique_ptr<BoardWatcher> MakeFolderWatcher(const std::string& folder, BoardWatcher::Changed boardsChanged) {
    return std::make_unique<PollingFolderWatcher>(folder, std::move(boardsChanged));
}

}  // namespace velkor
