// One velkor at a time per board: an advisory lock that every velkor process
// (window and command line) takes before it reads or writes a board, so that
// two writes never interleave into a mix of two configurations.
#pragma once

#include <chrono>
#include <string>

namespace velkor {

// How long a second velkor waits for the board before it gives up.
inline constexpr std::chrono::milliseconds kBoardLockWait{5000};

inline constexpr const char* kBoardBusyText = "Board is busy (another velkor is writing to it)";

// The folder of the lock files: $XDG_RUNTIME_DIR/velkor, or /tmp/velkor-UID
// where that variable is unset or its folder unusable.
std::string BoardLockFolder();

// Whether folder can hold lock files: a folder, not a link elsewhere, that
// no other user can change.  Made when missing.
bool UsableLockFolder(const std::string& folder);

// The lock file's name for a board: its serial number with every character
// but letters, digits, '-' and '_' replaced, and a hash of its path, so that
// two boards without serial numbers (or with the same one) differ too.
std::string BoardLockFileName(const std::string& serialNumber, const std::string& path);

class BoardLock {
public:
    enum class Outcome {
        Locked,  // held until Release or destruction
        Busy,    // another holder kept it for the whole wait
        Failed,  // no lock file could be had; see Error
    };

    BoardLock() = default;
    ~BoardLock();
    BoardLock(const BoardLock&) = delete;
    BoardLock& operator=(const BoardLock&) = delete;

    // Takes the board's lock, waiting up to wait for another holder.
    Outcome Acquire(const std::string& serialNumber, const std::string& path,
                    std::chrono::milliseconds wait = kBoardLockWait);
    void Release();
    bool Held() const { return fd_ >= 0; }
    // The system's reason for the last Failed.
    const std::string& Error() const { return error_; }

private:
    // One per platform: opens file and takes its lock, polling until deadline.
    Outcome LockFileAt(const std::string& file, std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string error_;
};

}  // namespace velkor
