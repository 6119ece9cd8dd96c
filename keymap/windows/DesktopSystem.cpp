#include "keymap/DesktopSystem.h"

namespace velkor {

SystemSet DesktopSystem() { return StrokeSystem::Windows; }

}  // namespace velkor
