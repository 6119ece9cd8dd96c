// Tells when boards may have been plugged in or pulled out, so that the
// window and `velkor-cli watch` list them afresh without being asked.  It
// only says that something changed: the caller runs discovery again, so
// what is listed is always what the HID library sees.
//
// A watcher never blocks and never wakes anyone while nothing happens: the
// caller's event loop waits on what WakeUp() names and calls Dispatch()
// when it is ready.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velkor {

// How often a watcher that has nothing to wait on looks again.
inline constexpr std::chrono::milliseconds kWatchPollInterval{500};

class BoardWatcher {
public:
    using Changed = std::function<void()>;

    // What became of the folder a watcher watches (the simulator's): it may
    // be deleted or renamed away and come back, or be another folder at the
    // same path (a symlink repointed, a folder moved in over it).  The boards
    // in it change with it, and the callback says so as for any other change.
    enum class FolderNews {
        Gone,      // nothing to watch at the path now: it waits for one to come back
        Back,      // a folder at the path again after it was gone, watched
        Replaced,  // another folder at the path than a moment ago, watched instead
    };

    enum class WakeUp {
        Descriptor,      // Descriptor() turns readable when something arrived
        WindowMessages,  // it arrives as window messages of the thread that made the watcher;
                         // any message loop of that thread delivers them
        Poll,            // call Dispatch() every kWatchPollInterval
    };

    explicit BoardWatcher(Changed boardsChanged) : boardsChanged_(std::move(boardsChanged)) {}
    virtual ~BoardWatcher() = default;
    BoardWatcher(const BoardWatcher&) = delete;
    BoardWatcher& operator=(const BoardWatcher&) = delete;

    virtual WakeUp HowToWake() const = 0;
    // For WakeUp::Descriptor: the file descriptor to wait on; -1 otherwise.
    virtual int Descriptor() const { return -1; }
    // Takes whatever arrived, without blocking, and calls the callback once
    // when a board may have come or gone.
    virtual void Dispatch() = 0;
    // Why the watcher cannot watch (no udev, a folder that is gone); empty
    // when it can.  One that cannot still works as far as it can, and never fails the caller.
    const std::string& Problem() const { return problem_; }

    // The folder watched, as it was given; empty for the system's notifications.
    const std::string& Folder() const { return folder_; }
    // What became of the folder since last asked, oldest first.  Dispatch()
    // gathers it; the caller takes it after the callback, to tell the user.
    std::vector<FolderNews> TakeFolderNews() { return std::exchange(folderNews_, {}); }

protected:
    void BoardsChanged() {
        if (boardsChanged_) boardsChanged_();
    }
    void FolderChanged(FolderNews news) { folderNews_.push_back(news); }
    std::string problem_;
    std::string folder_;

private:
    Changed boardsChanged_;
    std::vector<FolderNews> folderNews_;
};

// The system's device notifications: a udev monitor of the hidraw devices on
// Linux, device-interface notifications on Windows (linux/, windows/ and
// generic/BoardWatcher.cpp).  The simulator's folder has its own watcher:
// see FolderWatcher.h.
std::unique_ptr<BoardWatcher> MakeSystemBoardWatcher(BoardWatcher::Changed boardsChanged);

}  // namespace velkor
