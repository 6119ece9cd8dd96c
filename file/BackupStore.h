// The configurations boards held before they were written: one folder per
// board serial number, and in it one configuration file per write, named by
// a sequence number that only grows and the UTC time it was taken
// ("000051-2026-12-14T09-30-05Z.xml"), so that a clock set back never reorders
// them or repeats a name.  Files named by the time alone
// ("2026-12-14T09-30-05Z.xml", as earlier versions kept them) count as older
// than every numbered one.  The newest 50 of each board are kept.  Files of
// other names are the user's own and are never listed or removed.  An empty
// file under a backup's name is a name claimed for a backup not yet in place
// (see NoReplaceCalls): it is not listed, and goes once over a minute old.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "model/Annotations.h"
#include "model/ConfigImage.h"

namespace velkor {

struct Backup {
    std::string path;
    std::string time;  // UTC, "2026-12-14T09:30:05Z"
};

struct KeepResult {
    std::string path;   // the backup that holds the image
    std::string error;  // why nothing was kept, with the system's reason; empty when it was
    bool Kept() const { return error.empty(); }
};

// The calls that give a complete new backup its name without replacing any
// file, as the system's rename with RENAME_NOREPLACE (Linux) and link(2) do:
// 0, or -1 with errno set.  A file system may lack either (FAT has no hard
// links, and not every one has a rename that refuses to replace); where both
// are missing, the name is claimed by creating it exclusively.  Tests stand in
// for such a file system.  Windows' move never replaces, on any file system,
// and needs neither.
struct NoReplaceCalls {
    int (*renameNoReplace)(const char* from, const char* to) = nullptr;
    int (*link)(const char* from, const char* to) = nullptr;
    static NoReplaceCalls System();
};

class BackupStore {
public:
    static constexpr std::size_t kKeptPerBoard = 50;

    explicit BackupStore(std::string folder, NoReplaceCalls calls = NoReplaceCalls::System())
        : folder_(std::move(folder)), calls_(calls) {}

    // The user's backups folder: see BackupsFolder.
    static std::string DefaultFolder();

    const std::string& Folder() const { return folder_; }
    // Where the backups of the board with this serial number (its bytes as
    // the board gives them, empty for none) go.  Each serial number has a
    // folder of its own; see BoardFileName.
    std::string BoardFolder(const std::string& serialNumber) const;

    // Keeps image as the board's newest backup, taken at now.  When the
    // newest backup holds the same image already, that one is the backup and
    // nothing is written, so that repeated writes do not push older
    // configurations out.  A new backup never replaces a file, not even one
    // another velkor made meanwhile.  Numbers only grow, so once the newest
    // backup has the last one (18446744073709551615) no backup is made, and
    // the error says so.  Temporary files that a killed velkor left in the
    // folder over a minute before now are removed.  notes, the names that
    // went with image, are kept in the backup with it; a newest backup
    // with the same image but other names is not the same backup.
    KeepResult Keep(const std::string& serialNumber, const ConfigImage& image, std::time_t now,
                    const Annotations& notes = {}) const;

    // Removes all but the newest kKeptPerBoard backups in the board's folder,
    // except the files in kept (paths that name a backup in any spelling),
    // and except the first version's where another serial number's may be
    // among them (see MayHoldOtherSerialsFirstBackups).  Folders earlier
    // versions named otherwise are never pruned.
    void Prune(const std::string& serialNumber, const std::vector<std::string>& kept) const;

    // The board's backups, newest first: its folder's, then those earlier
    // versions kept for it in folders named otherwise (see EarlierBoardFileNames).
    std::vector<Backup> List(const std::string& serialNumber) const;
    // Every board's backups, newest first.
    std::vector<Backup> ListAll() const;

private:
    std::string folder_;
    NoReplaceCalls calls_;
};

}  // namespace velkor
