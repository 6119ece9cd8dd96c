// The configurations boards held before they were written: one folder per
// board, named by its serial number, and in it one configuration file per
// write, named by the UTC time it was taken ("2026-12-14T09-30-05Z.xml").
// The newest 50 of each board are kept.  Files of other names are the user's
// own and are never listed or removed.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "model/ConfigImage.h"

namespace velkor {

struct Backup {
    std::string path;
    std::string time;  // UTC, "2026-12-14T09:30:05Z"
};

struct KeepResult {
    std::string path;   // the backup that holds the image
    std::string error;  // why nothing was kept; empty when it was
    bool Kept() const { return error.empty(); }
};

class BackupStore {
public:
    static constexpr std::size_t kKeptPerBoard = 50;

    explicit BackupStore(std::string folder) : folder_(std::move(folder)) {}

    // $XDG_STATE_HOME/velkor/backups, or ~/.local/state/velkor/backups when
    // that variable is unset or not an absolute path (on Windows
    // %LOCALAPPDATA%\velkor\backups).
    static std::string DefaultFolder();

    const std::string& Folder() const { return folder_; }
    // Where the backups of the board with this serial number (or shown name) go.
    std::string BoardFolder(const std::string& serialNumber) const;

    // Keeps image as the board's newest backup, taken at now, then removes
    // all but the newest kKeptPerBoard.  When the newest backup holds the
    // same image already, that one is the backup and nothing is written, so
    // that repeated writes do not push older configurations out.
    KeepResult Keep(const std::string& serialNumber, const ConfigImage& image, std::time_t now) const;

    // The board's backups, newest first.
    std::vector<Backup> List(const std::string& serialNumber) const;
    // Every board's backups, newest first.
    std::vector<Backup> ListAll() const;

private:
    std::string folder_;
};

}  // namespace velkor
