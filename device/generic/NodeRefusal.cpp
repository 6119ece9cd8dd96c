// Paths that are no files (Windows' device interfaces, macOS's registry
// entries): no system call tells why one refuses, so hidapi's text stays.
#include "device/NodeRefusal.h"

namespace velkor {

int NodeRefusal(const std::string&) { return 0; }

}  // namespace velkor
