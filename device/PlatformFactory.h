// The HID platform both programs use.
#pragma once

#include <memory>

#include "device/BoardWatcher.h"
#include "device/HidPlatform.h"

namespace velkor {

// Names the folder of simulated boards; unset or empty: real boards.
inline constexpr const char* kSimulatorVariable = "VELKOR_SIMULATOR";

// The folder simulator when VELKOR_SIMULATOR is set and not empty, the real
// boards otherwise.
std::unique_ptr<HidPlatform> MakePlatform();

// The watcher that goes with MakePlatform()'s boards: the simulator's folder,
// or the system's device notifications.
std::unique_ptr<BoardWatcher> MakeBoardWatcher(BoardWatcher::Changed boardsChanged);

}  // namespace velkor
