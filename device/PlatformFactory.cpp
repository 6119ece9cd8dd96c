#include "device/PlatformFactory.h"

#include <cstdlib>

#include "device/DirectoryPlatform.h"
#include "device/HidapiPlatform.h"

namespace velkor {

std::unique_ptr<HidPlatform> MakePlatform() {
    const char* folder = std::getenv(kSimulatorVariable);
    if (folder && *folder) return std::make_unique<DirectoryPlatform>(folder);
    return std::make_unique<HidapiPlatform>();
}

}  // namespace velkor
