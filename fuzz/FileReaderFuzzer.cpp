// Feeds arbitrary bytes to the configuration-file reader.  Besides surviving
// every input, the reader must keep its promises: a failed load leaves the
// image as it was, and whatever loaded is written and read back unchanged.
#include <wx/init.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "file/ConfigFile.h"

namespace {

velkor::ConfigImage Pattern() {
    velkor::ConfigImage image;
    for (std::size_t i = 0; i < velkor::kImageArraySize; ++i) {
        image.Configuration[i] = static_cast<std::uint8_t>(0xA5 ^ i);
        image.Modifier[i] = static_cast<std::uint8_t>(0x5A ^ i);
        image.UsageID[i] = static_cast<std::uint8_t>(0xC3 ^ i);
    }
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static wxInitializer wx;  // the XML classes need wxBase set up once
    if (!wx) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkor;
    const ConfigImage before = Pattern();
    ConfigImage image = before;
    const LoadOutcome outcome = LoadConfigurationFromMemory(data, size, image);
    if (LoadOutcomeText(outcome)[0] != ' ') std::abort();
    if (outcome != LoadOutcome::Loaded) {
        if (image != before) std::abort();  // a failed load changed the image
        return 0;
    }

    const std::string document = ConfigurationDocument(image);
    ConfigImage reloaded;
    if (LoadConfigurationFromMemory(document.data(), document.size(), reloaded) != LoadOutcome::Loaded) std::abort();
    if (reloaded != image) std::abort();  // the written file does not read back
    return 0;
}
