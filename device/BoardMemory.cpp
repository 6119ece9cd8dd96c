#include "device/BoardMemory.h"

#include <algorithm>

#include "device/ReportLayout.h"

namespace velkor {

bool AnswerGetFeature(const ConfigImage& memory, FeatureReportBuffer& buffer) {
    const ReportLayout* layout = FindReportLayout(buffer[0]);
    if (!layout) return false;
    std::fill(buffer.begin() + 1, buffer.end(), std::uint8_t{0});
    PutPayload(*layout, memory, buffer);
    return true;
}

bool StoreSentFeature(const FeatureReportBuffer& buffer, ConfigImage& memory) {
    const ReportLayout* layout = FindReportLayout(buffer[0]);
    if (!layout) return false;
    const std::uint8_t firmwareHigh = memory.Configuration[ConfigByte::FirmwareHigh];
    const std::uint8_t firmwareLow = memory.Configuration[ConfigByte::FirmwareLow];
    TakePayload(*layout, buffer, memory);
    memory.Configuration[ConfigByte::FirmwareHigh] = firmwareHigh;
    memory.Configuration[ConfigByte::FirmwareLow] = firmwareLow;
    return true;
}

void KeepOldBytes(const ConfigImage& memory, const std::set<std::size_t>& reportBytes, FeatureReportBuffer& buffer) {
    FeatureReportBuffer old{};
    old[0] = buffer[0];
    if (!AnswerGetFeature(memory, old)) return;
    for (std::size_t byte : reportBytes)
        if (byte > 0 && byte < buffer.size()) buffer[byte] = old[byte];
}

}  // namespace velkor
