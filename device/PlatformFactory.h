// The HID platform both programs use.
#pragma once

#include <memory>

#include "device/HidPlatform.h"

namespace velkor {

// Names the folder of simulated boards; unset or empty: real boards.
inline constexpr const char* kSimulatorVariable = "VELKOR_SIMULATOR";

// The folder simulator when VELKOR_SIMULATOR is set and not empty, the real
// boards otherwise.
std::unique_ptr<HidPlatform> MakePlatform();

}  // namespace velkor
