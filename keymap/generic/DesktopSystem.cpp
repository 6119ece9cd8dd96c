// A desktop the rules do not know: each that they know may be where the
// board ends up.
#include "keymap/DesktopSystem.h"

namespace velkor {

SystemSet DesktopSystem() { return StrokeSystem::Every; }

}  // namespace velkor
