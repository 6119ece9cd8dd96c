#include "device/PlatformFactory.h"

#include "device/FolderWatcher.h"
#include "device/HidapiPlatform.h"
#include "device/simulated/DirectoryPlatform.h"
#include "file/Environment.h"

namespace velkor {

std::unique_ptr<HidPlatform> MakePlatform() {
    const std::string folder = EnvironmentValue(kSimulatorVariable);
    if (!folder.empty()) return std::make_unique<DirectoryPlatform>(folder);
    return std::make_unique<HidapiPlatform>();
}

std::unique_ptr<BoardWatcher> MakeBoardWatcher(BoardWatcher::Changed boardsChanged) {
    const std::string folder = EnvironmentValue(kSimulatorVariable);
    if (!folder.empty()) return MakeFolderWatcher(folder, std::move(boardsChanged));
    return MakeSystemBoardWatcher(std::move(boardsChanged));
}

}  // namespace velkor
