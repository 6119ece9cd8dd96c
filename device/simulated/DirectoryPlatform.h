// Boards kept as configuration files in a folder, for demonstrations and
// end-to-end tests: every "*.xml" file directly in the folder is one board,
// its serial number the file name without ".xml".  Every request reads the
// file afresh and every sent report rewrites it, so removing a file unplugs
// that board and editing it changes the board.
//
// Two more files beside a board's "SERIAL.xml" make it misbehave, for tests
// of what the tool does with an unreliable board:
//   SERIAL.sticky       lines "REPORT BYTE": sends are acknowledged, but each
//                       such report byte (1 = the first after the report ID)
//                       keeps its old value
//   SERIAL.noreadback   once the board has taken a send, every get is refused
#pragma once

#include <string>
#include <vector>

#include "device/HidPlatform.h"

namespace velkor {

class DirectoryPlatform final : public HidPlatform {
public:
    explicit DirectoryPlatform(std::string folder);

    // Regular files whose names end in ".xml" (case matters), without names
    // that start with a dot, ordered byte by byte.  A folder that is missing
    // or cannot be read has none, and ListingError says why.
    std::vector<HidInterfaceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    // Opens only a path that Enumerate lists now.
    OpenResult Open(const std::string& path) override;
    std::string ListingError() const override { return listingError_; }
    BoardLockTarget LockTarget(const std::string& path, const std::string& serialNumber) const override;


private:
    std::string folder_;
    std::string listingError_;
};

}  // namespace velkor
