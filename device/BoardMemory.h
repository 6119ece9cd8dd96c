// How a board answers feature reports from its memory, for the simulators:
// it hands out its bytes, stores what it is sent, and keeps its own firmware
// version whatever the tool sends in configuration bytes 46 and 47.
#pragma once

#include <cstddef>
#include <set>

#include "device/HidPlatform.h"
#include "model/ConfigImage.h"

namespace velkor {

// Fills the report whose ID is in buffer[0] from memory; bytes after the
// payload become 0.  False for a report ID the board does not use.
bool AnswerGetFeature(const ConfigImage& memory, FeatureReportBuffer& buffer);
// Stores the payload of the report in buffer into memory, except the
// firmware bytes.  False for a report ID the board does not use.
bool StoreSentFeature(const FeatureReportBuffer& buffer, ConfigImage& memory);

// For a board that silently keeps some old bytes: puts into the report about
// to be stored what memory holds now at those report bytes (1 = the first
// byte after the report ID).
void KeepOldBytes(const ConfigImage& memory, const std::set<std::size_t>& reportBytes, FeatureReportBuffer& buffer);

}  // namespace velkor
