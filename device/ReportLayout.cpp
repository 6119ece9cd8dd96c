#include "device/ReportLayout.h"

#include <algorithm>

namespace velkor {

const ReportLayout* FindReportLayout(std::uint8_t reportId) {
    for (const ReportLayout& layout : kReportLayouts)
        if (layout.reportId == reportId) return &layout;
    return nullptr;
}

void PutPayload(const ReportLayout& layout, const ConfigImage& image, FeatureReportBuffer& buffer) {
    const auto first = (image.*layout.array).begin() + static_cast<std::ptrdiff_t>(layout.firstByte);
    std::copy(first, first + static_cast<std::ptrdiff_t>(layout.payloadSize), buffer.begin() + 1);
}

void TakePayload(const ReportLayout& layout, const FeatureReportBuffer& buffer, ConfigImage& image) {
    const auto first = buffer.begin() + 1;
    std::copy(first, first + static_cast<std::ptrdiff_t>(layout.payloadSize),
              (image.*layout.array).begin() + static_cast<std::ptrdiff_t>(layout.firstByte));
}

}  // namespace velkor
