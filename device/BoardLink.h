// The attached boards, the one in use, and the transfer of the configuration
// image to and from it as five feature reports.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/BoardLock.h"
#include "device/HidPlatform.h"
#include "device/ReportLayout.h"
#include "model/ConfigImage.h"

namespace velkor {

struct ReportLayout;

// Shown in the board list for a board whose serial number is empty or unreadable.
inline constexpr const char* kNoSerialNumberText = "(no serial number)";

struct BoardEntry {
    std::string serialNumber;  // as read from the board; may be empty
    std::string path;
    std::string plugIdentity;  // as HidInterfaceInfo has it: which plug at path this is
    // What the board list shows: the serial number, or kNoSerialNumberText.
    std::string DisplayName() const;
    // The system lists this board, and not another plugged in since at its path.
    bool IsListedAs(const HidInterfaceInfo& info) const;
};
// The same board, as plugged in once.
bool operator==(const BoardEntry& a, const BoardEntry& b);


struct DiscoveryResult {
    std::size_t boardsListed = 0;     // boards opened and put in the list
    std::size_t boardsUnopened = 0;   // boards the system lists but that would not open
    bool accessDenied = false;        // at least one of those failed for lack of permission
    std::string openError;            // the system's text for the last failed open
    std::string openFailedPath;       // and the path it failed on
    // Boards the system listed that went away (were pulled out) as they were
    // being opened: no boards, and nothing wrong with them; and the last one's path.
    std::size_t boardsGone = 0;
    std::string gonePath;
    std::string listingError;         // why the platform could list nothing; see HidPlatform
};

// What listing the boards afresh found, against the list before.
struct RelistResult {
    std::vector<BoardEntry> added;    // in list order
    std::vector<BoardEntry> removed;  // in the order they were listed
    DiscoveryResult discovery;        // of the boards new to the system: those listed, those that would not open
    bool inUseRemoved = false;        // the board in use is among the removed
    bool Changed() const { return !added.empty() || !removed.empty() || discovery.boardsUnopened > 0; }
};

enum class SelectOutcome {
    Selected,    // the board at that position is now in use
    OpenFailed,  // it is still there but would not open: no board is open now
    NotFound,    // gone, or its path is no longer that board: nothing changed
};

struct SelectResult {
    SelectOutcome outcome = SelectOutcome::NotFound;
    // Why it was not selected: the system's text for OpenFailed, what is
    // there instead for NotFound; empty when Selected.
    std::string reason;
    bool accessDenied = false;  // OpenFailed for lack of permission
};

struct TransferResult {
    // failed[i] is true when report kReportLayouts[i] was refused.
    std::array<bool, kReportCount> failed{};
    // The system's text for the last report refused ("Broken pipe"), or what
    // came instead of it; empty when none was.
    std::string reason;
    // Why the board's lock could not be had (kBoardBusyText, or the system's
    // reason); no report travelled then.  Empty when it was had.
    std::string lockFailure;
    // What the user should know of a transfer that went through all the
    // same: a read made without the board's lock, and why.  Empty otherwise.
    std::string note;
    bool Succeeded() const;
    // The IDs of the reports refused, in report order.
    std::vector<std::uint8_t> RefusedReports() const;
};

// One report whose bytes, read back, are not the ones the image holds.
struct ReportMismatch {
    std::uint8_t reportId = 0;
    std::vector<std::size_t> reportBytes;  // 1 = the first byte after the report ID
};
bool operator==(const ReportMismatch& a, const ReportMismatch& b);

// What reading the five reports back found against an image.
struct ReadBackResult {
    TransferResult fetch;                     // the reports the board would not return
    std::vector<ReportMismatch> mismatches;   // in report order
    bool Matches() const { return fetch.Succeeded() && mismatches.empty(); }
};

class BoardLink {
public:
    // lockWait: how long a transfer waits for a board another velkor is using.
    explicit BoardLink(HidPlatform& platform, std::chrono::milliseconds lockWait = kBoardLockWait);
    ~BoardLink();
    BoardLink(const BoardLink&) = delete;
    BoardLink& operator=(const BoardLink&) = delete;

    // Lists the boards afresh, in enumeration order, and opens the last one.
    DiscoveryResult Discover();
    // Lists the boards afresh, in enumeration order, after a board came or
    // went.  The board in use stays in use, open as it was; boards listed
    // before keep their entries; new ones are opened only for their serial
    // numbers.  When the board in use is gone, none is in use and LostBoard()
    // names it.
    RelistResult Relist();
    // The board in use when it was pulled out, until another is selected or
    // discovery runs again.
    const std::optional<BoardEntry>& LostBoard() const { return lost_; }
    // The user was offered another board in its place.
    void ForgetLostBoard() { lost_.reset(); }
    // Adopts the board at a list position, if the system still lists it as that board.
    SelectResult Select(std::size_t position);
    // Fetch, Send and Verify hold the board's lock while they run (see BoardLock).
    // Fetches all five reports; the image changes only when all five arrived.
    TransferResult Fetch(ConfigImage& image);
    // Sends all five reports, in order, whatever the earlier ones returned.
    TransferResult Send(const ConfigImage& image);
    // Reads the five reports back and compares every byte the board stores
    // (all but its firmware version) with image.  Changes nothing.
    ReadBackResult Verify(const ConfigImage& image);
    // Closes the board in use.
    void Close();

    const std::vector<BoardEntry>& Boards() const { return boards_; }
    int MemberHit() const { return static_cast<int>(boards_.size()); }
    // List position of the board in use (also when its open failed).
    std::optional<std::size_t> SelectedPosition() const { return selected_; }
    bool HasOpenBoard() const { return device_ != nullptr; }
    // Serial number of the board last selected; kept when a later discovery
    // finds none, so that it can still name a file.
    const std::string& SelectedSerialNumber() const { return serial_; }

    // Holds the open board's lock while it lives (see BoardLock); transfers
    // made meanwhile share it, so that a sequence of them (back up, send,
    // read back) is one velkor's turn.  Without an open board it holds
    // nothing and fails nothing.
    class LockScope {
    public:
        // Reading only: where no velkor here can hold the board's lock (its
        // lock file is missing and cannot be made), go on without it and
        // say so in Note.  A write never goes on without it.
        enum class Use { Writing, ReadingOnly };
        explicit LockScope(BoardLink& link, Use use = Use::Writing);
        ~LockScope();
        LockScope(const LockScope&) = delete;
        LockScope& operator=(const LockScope&) = delete;
        // Why the lock could not be had (kBoardBusyText, or the system's
        // reason); empty when it was, or when there is no open board.
        const std::string& Failure() const { return failure_; }
        // Why it goes on without the lock; empty when it has it, or fails.
        const std::string& Note() const { return note_; }

    private:
        BoardLink& link_;
        bool counted_ = false;
        std::string failure_;
        std::string note_;
    };

private:
    // Counts a board that did not open in result: gone, or unopened and why.
    static void CountUnopened(const OpenResult& opened, const std::string& path, DiscoveryResult& result);
    // Puts the board at position in use, as the system lists it now.
    void Adopt(std::size_t position, const HidInterfaceInfo& present);
    // Asks the board for one report; false, with the reason in reason, unless
    // its whole payload came.
    bool GetReport(const ReportLayout& layout, FeatureReportBuffer& buffer, std::string& reason);

    HidPlatform& platform_;
    std::chrono::milliseconds lockWait_;
    BoardLock lock_;
    int lockDepth_ = 0;  // transfers running inside one another share one lock
    std::vector<BoardEntry> boards_;
    std::optional<std::size_t> selected_;
    std::unique_ptr<HidDevice> device_;
    std::string serial_;
    std::optional<BoardEntry> lost_;
};

}  // namespace velkor
