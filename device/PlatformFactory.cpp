#include "device/PlatformFactory.h"

#include "device/DirectoryPlatform.h"
#include "device/HidapiPlatform.h"
#include "file/Environment.h"

namespace velkor {

std::unique_ptr<HidPlatform> MakePlatform() {
    const std::string folder = EnvironmentValue(kSimulatorVariable);
    if (!folder.empty()) return std::make_unique<DirectoryPlatform>(folder);
    return std::make_unique<HidapiPlatform>();
}

}  // namespace velkor
