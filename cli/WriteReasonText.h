// The command line's words for why a transfer or a write failed: English,
// as scripts that read velkor-cli's messages have always seen them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/BoardWrite.h"

namespace velkor::cli {

// prefix, the report IDs and the system's reason: "Refused reports: 1, 4 (Broken pipe)".
std::string RefusedReportsText(const char* prefix, const std::vector<std::uint8_t>& reports, const std::string& why);

// "Refused reports: 1, 4 (Broken pipe)", "Mismatch: report 4 bytes 7, 9;
// report 6 byte 2", "Can't store the backup: ...", the lock's own text;
// empty for Step::None.
std::string WriteReasonText(const WriteFailure& failure);

}  // namespace velkor::cli
