// Paths that are no device nodes (Windows' device interfaces, macOS's
// registry entries): nothing here changes with each plug, so boards are told
// apart by their path and serial number alone.
#include "device/PlugIdentity.h"

namespace velkor {

std::string PlugIdentity(const std::string&) { return {}; }

}  // namespace velkor
