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

std::vector<std::size_t> DifferingReportBytes(const ReportLayout& layout, const ConfigImage& image,
                                              const FeatureReportBuffer& buffer) {
    const ImageBytes& bytes = image.*layout.array;
    const bool carriesFirmware = layout.array == &ConfigImage::Configuration;
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < layout.payloadSize; ++i) {
        const std::size_t imageByte = layout.firstByte + i;
        if (carriesFirmware && (imageByte == ConfigByte::FirmwareHigh || imageByte == ConfigByte::FirmwareLow))
            continue;
        if (buffer[1 + i] != bytes[imageByte]) differing.push_back(1 + i);
    }
    return differing;
}

}  // namespace velkor
