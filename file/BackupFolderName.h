// The name of the folder that keeps one board's backups: one-to-one with the
// bytes of the board's serial number, so that no two boards' backups ever
// share a folder (and prune each other's).
#pragma once

#include <string>

namespace velkor {

// The serial number itself where it is a plain name (see FileNameForSerial),
// as folders have always been named.  Any other serial number, the empty one
// among them, gets a readable part (its characters a name can hold, made so,
// and capped well below any file system's limit on a name) and "-" and eight
// hex digits of a hash of its bytes: "a_b-1f3c9e2a".  A serial number that
// looks like such a name itself gets a hash too, so that it can never take
// another serial number's folder.
std::string BackupFolderName(const std::string& serialNumber);

}  // namespace velkor
