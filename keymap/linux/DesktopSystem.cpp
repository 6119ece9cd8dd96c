#include "keymap/DesktopSystem.h"

namespace velkor {

SystemSet DesktopSystem() { return StrokeSystem::Linux; }

}  // namespace velkor
