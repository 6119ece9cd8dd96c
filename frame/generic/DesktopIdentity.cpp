#include "frame/DesktopIdentity.h"

namespace velkor {

// Windows and macOS show the icon the program file and the window carry.
void UseDesktopEntryName() {}

}  // namespace velkor
