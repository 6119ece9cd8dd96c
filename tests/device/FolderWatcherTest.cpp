// The simulator's folder watcher when the folder itself goes: deleted and
// made again, renamed away and another put in its place, reached through a
// symlink that is repointed, or gone with the folder above it.  Each time
// it says what became of the folder and hears a board added to the folder
// now at the path.  Built once with the system's watcher (inotify on Linux)
// and, on Linux, once more with the generic poller of the other systems.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <poll.h>
#endif

#include "TestFolder.h"
#include "device/FolderWatcher.h"

// The poller's build names its cases apart, for ctest to hold both.
#ifndef FOLDER_WATCHER_SUITE
#define FOLDER_WATCHER_SUITE FolderWatcherTest
#endif

namespace velkor {
// For a failure to show the news by name.
inline void PrintTo(BoardWatcher::FolderNews news, std::ostream* out) {
    constexpr const char* kNames[] = {"Gone", "Back", "Replaced"};
    *out << kNames[static_cast<int>(news)];
}
}  // namespace velkor

namespace velkor::test {
namespace {
namespace fs = std::filesystem;
using News = std::vector<BoardWatcher::FolderNews>;
constexpr auto Gone = BoardWatcher::FolderNews::Gone;
constexpr auto Back = BoardWatcher::FolderNews::Back;
constexpr auto Replaced = BoardWatcher::FolderNews::Replaced;

// A watcher that never tells fails after this instead of hanging.
constexpr std::chrono::seconds kGiveUp{20};

// The watcher on root/"boards" (or on a deeper path), run as a caller's
// event loop runs it: it waits for what HowToWake() names and dispatches.
class Watching {
public:
    explicit Watching(const fs::path& watched)
        : watcher_(MakeFolderWatcher(watched.u8string(), [this] { ++changes_; })) {}

    // Dispatches until the news gathered since the last call are `expected`
    // (or more came, or it is time to give up); the news gathered.
    News NewsUntil(const News& expected) {
        News gathered;
        const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
        while (gathered.size() < expected.size() && std::chrono::steady_clock::now() < giveUp) {
            Step();
            for (const auto news : watcher_->TakeFolderNews()) gathered.push_back(news);
        }
        return gathered;
    }

    // Whether the callback comes after `change`, within the time given.
    bool Hears(const std::function<void()>& change) {
        Settle();
        changes_ = 0;
        change();
        const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
        while (changes_ == 0 && std::chrono::steady_clock::now() < giveUp) Step();
        return changes_ > 0;
    }

    BoardWatcher& Watcher() { return *watcher_; }

private:
    // Takes what is there already, so that what comes next is the change's.
    void Settle() {
        for (int round = 0; round < 3; ++round) watcher_->Dispatch();
        watcher_->TakeFolderNews();
    }

    void Step() {
#ifndef _WIN32
        if (watcher_->HowToWake() == BoardWatcher::WakeUp::Descriptor) {
            pollfd ready{watcher_->Descriptor(), POLLIN, 0};
            ::poll(&ready, 1, 100);
            watcher_->Dispatch();
            return;
        }
#endif
        std::this_thread::sleep_for(kWatchPollInterval);
        watcher_->Dispatch();
    }

    int changes_ = 0;
    std::unique_ptr<BoardWatcher> watcher_;
};

void Touch(const fs::path& file) { WriteWholeFile(file.u8string(), "<board/>"); }

// Makes `path` a symlink to `target` in one step, as `ln -sfn` does: a new
// link beside it, renamed over it.
void PointLink(const fs::path& path, const fs::path& target) {
    const fs::path fresh = path.parent_path() / (path.filename().u8string() + ".new");
    fs::create_directory_symlink(target, fresh);
    fs::rename(fresh, path);
}

struct Stage {
    std::function<void(const fs::path& root)> change;
    News expected;  // what the watcher says of it
};

struct FolderCase {
    const char* name;
    fs::path watched;  // below the test's folder
    bool link;         // watched is a symlink to root/"one", made first
    std::vector<Stage> stages;
};

std::vector<FolderCase> Cases() {
    return {
        {"deleted and made again", "boards", false,
         {{[](const fs::path& root) { fs::remove_all(root / "boards"); }, {Gone}},
          {[](const fs::path& root) { fs::create_directory(root / "boards"); }, {Back}}}},
        {"renamed away, another made later", "boards", false,
         {{[](const fs::path& root) { fs::rename(root / "boards", root / "boards.old"); }, {Gone}},
          {[](const fs::path& root) {
               fs::create_directory(root / "staged");
               fs::rename(root / "staged", root / "boards");
           },
           {Back}}}},
        // Both before the watcher looks: never seen gone, only another.
        {"renamed away and replaced at once", "boards", false,
         {{[](const fs::path& root) {
               fs::create_directory(root / "staged");
               fs::rename(root / "boards", root / "boards.old");
               fs::rename(root / "staged", root / "boards");
           },
           {Replaced}}}},
        {"symlink repointed", "boards", true,
         {{[](const fs::path& root) {
               fs::create_directory(root / "two");
               PointLink(root / "boards", root / "two");
           },
           {Replaced}}}},
        // The way goes through the link to its target's folder.
        {"symlink's folder deleted and made again", "boards", true,
         {{[](const fs::path& root) { fs::remove_all(root / "one"); }, {Gone}},
          {[](const fs::path& root) { fs::create_directory(root / "one"); }, {Back}}}},
        // The folder above goes too: the way to the folder is watched, not only its parent.
        {"gone with the folder above", "up/boards", false,
         {{[](const fs::path& root) { fs::remove_all(root / "up"); }, {Gone}},
          {[](const fs::path& root) { fs::create_directory(root / "up"); }, {}},
          {[](const fs::path& root) { fs::create_directory(root / "up" / "boards"); }, {Back}}}},
    };
}

TEST(FOLDER_WATCHER_SUITE, FollowsThePathWhenTheFolderGoesOrIsReplaced) {
    for (const FolderCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TestFolder root;
        const fs::path watched = root.Root() / c.watched;
        if (c.link) {
            fs::create_directory(root.Root() / "one");
            std::error_code ec;
            fs::create_directory_symlink(root.Root() / "one", watched, ec);
            if (ec) continue;  // Windows without the right to make links
        } else {
            fs::create_directories(watched);
        }
        Touch(watched / "A1.xml");
        Watching watching(watched);
        ASSERT_EQ(watching.Watcher().Problem(), "");
        EXPECT_EQ(watching.Watcher().Folder(), watched.u8string());
        for (std::size_t stage = 0; stage < c.stages.size(); ++stage) {
            SCOPED_TRACE("stage " + std::to_string(stage));
            const Stage& step = c.stages[stage];
            if (step.expected.empty()) {  // on the way: the poller, for one, sees nothing of it
                step.change(root.Root());
                continue;
            }
            EXPECT_TRUE(watching.Hears([&] { step.change(root.Root()); }));
            EXPECT_EQ(watching.NewsUntil(step.expected), step.expected);
        }
        // The folder at the path now is the one watched.
        EXPECT_EQ(watching.Watcher().Problem(), "");
        EXPECT_TRUE(watching.Hears([&] { Touch(watched / "B2.xml"); }));
        EXPECT_TRUE(watching.Hears([&] { fs::remove(watched / "B2.xml"); }));
    }
}

// A folder not there yet is waited for as one that went.
TEST(FOLDER_WATCHER_SUITE, AFolderMadeAfterTheStartIsWatched) {
    TestFolder root;
    const fs::path watched = root.Root() / "later" / "boards";
    Watching watching(watched);
    EXPECT_TRUE(watching.Hears([&] { fs::create_directories(watched); }));
    EXPECT_EQ(watching.NewsUntil({Back}), News{Back});
    EXPECT_EQ(watching.Watcher().Problem(), "");
    EXPECT_TRUE(watching.Hears([&] { Touch(watched / "A1.xml"); }));
}

// Whatever else comes and goes beside the folder, or the folder itself
// being touched, is no news of it.
TEST(FOLDER_WATCHER_SUITE, NamesBesideTheFolderAreNoNewsOfIt) {
    TestFolder root;
    const fs::path watched = root.Root() / "boards";
    fs::create_directory(watched);
    Watching watching(watched);
    EXPECT_TRUE(watching.Hears([&] {
        Touch(root.Root() / "boards.xml");
        fs::create_directory(root.Root() / "boards2");
        fs::remove_all(root.Root() / "boards2");
        Touch(watched / "A1.xml");
    }));
    EXPECT_TRUE(watching.Watcher().TakeFolderNews().empty());
}

}  // namespace
}  // namespace velkor::test
