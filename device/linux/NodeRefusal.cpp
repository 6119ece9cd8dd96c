// Device nodes: hidraw's paths are files in /dev that open() answers for.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "device/NodeRefusal.h"

namespace velkor {

int NodeRefusal(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    return errno;
}

}  // namespace velkor
