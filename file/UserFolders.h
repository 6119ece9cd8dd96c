// The user's own velkor folder on this machine, and the names of a board's
// own things in it: its backups' folder, its lock file.  Where the folder is
// differs per system (posix/UserFolders.cpp, windows/UserFolders.cpp); the
// names are the same everywhere.
#pragma once

#include <string>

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
// "a_b-1f3c9e2a".  A serial number that looks like such a name itself gets
// a hash too, so that it can never take another serial number's folder.
std::string BoardFileName(const std::string& serialNumber);

// Eight hex digits of a hash of bytes (32-bit FNV-1a): short, and spreads
// texts that differ in one byte.  The one hash in names velkor makes; the
// backups' folders are named with it, so it never changes.
std::string NameHash(const std::string& bytes);

}  // namespace velkor
