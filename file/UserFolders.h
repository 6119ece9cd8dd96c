// The user's own velkor folder on this machine, and the names of a board's
// own things in it: its backups' folder, its lock file.  Where the folder is
// differs per system (posix/UserFolders.cpp, windows/UserFolders.cpp); the
// names are the same everywhere.
#pragma once

#include <string>
#include <vector>

namespace velkor {

// $XDG_STATE_HOME/velkor, or ~/.local/state/velkor when that variable is
// unset or not an absolute path: the user's state folder, which survives a
// cache clean-up but is not a document folder.  On Windows
// %LOCALAPPDATA%\velkor (~\AppData\Local\velkor without it), unless
// XDG_STATE_HOME names a folder there too.
std::string VelkorStateFolder();

// The folder that keeps every board's backups: "backups" in the state folder.
std::string BackupsFolder();

// The lock file of a board whose path names no file that could be locked
// (see HidapiLockTarget), its folder made when missing.  On POSIX systems
// "locks" in the state folder, one file per serial number; on Windows
// %LOCALAPPDATA%\velkor (the user's temporary folder without it), one per
// serial number and path, since a path there tells apart boards without one.
std::string BoardLockFile(const std::string& serialNumber, const std::string& path);

// The name of a board's own folder or file: one-to-one with the bytes of its
// serial number, so that no two boards' backups ever share a folder (and
// prune each other's).  The serial number itself where it is a plain name
// (see FileNameForSerial), as folders have always been named.  Any other
// serial number, the empty one among them, gets a readable part (its
// characters a name can hold, made so, and capped well below any file
// system's limit on a name) and "-" and NameHash of its bytes:
// "a_b-1f3c9e2a08bd8540".  A serial number that looks like such a name
// itself (with a hash of either width, today's or an earlier version's)
// gets a hash too, so that it can never take another serial number's folder.
std::string BoardFileName(const std::string& serialNumber);

// Sixteen hex digits of a hash of bytes (64-bit FNV-1a): spreads texts that
// differ in one byte, and wide enough that no two serial numbers share a
// folder.  The one hash in names velkor makes; the backups' folders are
// named with it, so it does not change again (see EarlierBoardFileNames).
std::string NameHash(const std::string& bytes);

// The names earlier versions gave a board's backups' folder, where they
// differ from BoardFileName's: the one with their 32-bit hash (eight
// digits, which two serial numbers could share), and the first version's,
// FileNameForSerial's ("_" for none), which many serial numbers share
// ("a:b" and "a/b" both had "a_b") and in which it kept only backups named
// by the time alone.  Their backups are listed, never pruned: nothing in a
// backup tells whose it is.
struct EarlierBoardFileName {
    std::string name;
    bool firstVersion = false;  // only its time-named backups can be this board's
};
std::vector<EarlierBoardFileName> EarlierBoardFileNames(const std::string& serialNumber);

// Whether a folder of this name may hold the first version's backups of
// other serial numbers than the one it is named for: it took a '_' for each
// character a name could not hold.
bool MayHoldOtherSerialsFirstBackups(const std::string& name);

}  // namespace velkor
