// Which image bytes travel in which feature report.  The link and the
// simulated boards share this table, so both ends agree on the wire form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/HidPlatform.h"
#include "model/ConfigImage.h"

namespace velkor {

struct ReportLayout {
    std::uint8_t reportId;
    ImageBytes ConfigImage::*array;  // the image array the payload comes from
    std::size_t firstByte;           // first byte of that array carried
    std::size_t payloadSize;         // bytes carried, in report bytes 1 onward
};

constexpr std::size_t kHalfArray = kImageArraySize / 2;

// The five reports, in the order they travel: the one list of report IDs.
inline constexpr std::size_t kReportCount = 5;
inline constexpr std::array<ReportLayout, kReportCount> kReportLayouts = {{
    {1, &ConfigImage::Configuration, 0, ConfigByte::BoardBlockSize},
    {3, &ConfigImage::Modifier, 0, kHalfArray},
    {4, &ConfigImage::Modifier, kHalfArray, kHalfArray},
    {5, &ConfigImage::UsageID, 0, kHalfArray},
    {6, &ConfigImage::UsageID, kHalfArray, kHalfArray},
}};

// Every payload fits behind the report ID.
static_assert(ConfigByte::BoardBlockSize + 1 <= kFeatureReportSize);
static_assert(kHalfArray + 1 <= kFeatureReportSize);

// The layout of a report ID; nullptr for an ID the board does not use.
const ReportLayout* FindReportLayout(std::uint8_t reportId);

// Bytes a get must return to carry the whole payload: report ID plus payload.
constexpr std::size_t CompleteReportLength(const ReportLayout& layout) { return 1 + layout.payloadSize; }

// Copies the report's image bytes into buffer bytes 1 onward; the rest of the
// buffer is left as it is.
void PutPayload(const ReportLayout& layout, const ConfigImage& image, FeatureReportBuffer& buffer);
// Copies buffer bytes 1 onward into the report's image bytes.
void TakePayload(const ReportLayout& layout, const FeatureReportBuffer& buffer, ConfigImage& image);

// The report bytes (1 = the first payload byte) in which a report read back
// from the board differs from what image says the board should store.  The
// firmware version is the board's own and never differs.
std::vector<std::size_t> DifferingReportBytes(const ReportLayout& layout, const ConfigImage& image,
                                              const FeatureReportBuffer& buffer);

}  // namespace velkor
