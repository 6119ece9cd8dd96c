// A board's serial number as a name in the file system: the name Save
// proposes and the folder that keeps the board's backups.
#pragma once

#include <string>

namespace velkor {

// The serial number (UTF-8) with every character that a file name cannot
// hold, or that would lead out of the folder, made '_'; a leading '.' too.
std::string FileNameForSerial(const std::string& serialNumber);

}  // namespace velkor
