#include <glib.h>

#include "frame/DesktopIdentity.h"
#include "frame/DesktopEntryName.h"

namespace velkor {

void UseDesktopEntryName() { g_set_prgname(kDesktopEntryName); }

}  // namespace velkor
