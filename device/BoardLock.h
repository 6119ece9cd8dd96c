// One velkor at a time per board: an advisory lock that every velkor process
// (window and command line) takes before it reads or writes a board, so that
// two writes never interleave into a mix of two configurations.  The lock is
// taken on something every user of the board meets whatever its environment
// (the board's device node, or a file beside a simulated board), which the
// platform names: see HidPlatform::LockTarget.
#pragma once

#include <chrono>
#include <string>

#include "model/Translatable.h"

namespace velkor {

// How long a second velkor waits for the board before it gives up.
inline constexpr std::chrono::milliseconds kBoardLockWait{5000};

inline constexpr const char* kBoardBusyText = N_("Board is busy (another velkor is writing to it)");

// The file whose lock is the board's.
struct BoardLockTarget {
    std::string file;
    // Made when missing: a lock file of the board's own.  Otherwise the file
    // is the board itself (its device node) and is only opened, for reading,
    // which is all a lock needs and touches nothing of the device.
    bool create = false;
};

class BoardLock {
public:
    enum class Outcome {
        Locked,  // held until Release or destruction
        Busy,    // another holder kept it for the whole wait
        Failed,  // the file could not be opened or locked; see Error
        // The lock file is missing and this user cannot make it (its folder
        // is read-only to us, or on a read-only disk); see Error.  Only a
        // velkor that may write there can hold the lock.
        NoLockFile,
    };

    BoardLock() = default;
    ~BoardLock();
    BoardLock(const BoardLock&) = delete;
    BoardLock& operator=(const BoardLock&) = delete;

    // Takes the board's lock, waiting up to wait for another holder.
    Outcome Acquire(const BoardLockTarget& target, std::chrono::milliseconds wait = kBoardLockWait);
    void Release();
    bool Held() const { return fd_ >= 0; }
    // The system's reason for the last Failed, after the file's name.
    const std::string& Error() const { return error_; }

private:
    // One per platform: opens the file and takes its lock, polling until deadline.
    Outcome LockFileAt(const BoardLockTarget& target, std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string error_;
};

}  // namespace velkor
