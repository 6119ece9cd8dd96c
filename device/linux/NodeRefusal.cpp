// Device nodes: hidraw's paths are files in /dev that open() answers for.
#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "device/NodeRefusal.h"

namespace velkor {

int NodeRefusal(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return errno;
    int descriptorSize = 0;
    const int refusal = ::ioctl(fd, HIDIOCGRDESCSIZE, &descriptorSize) < 0 ? errno : 0;
    ::close(fd);
    return refusal;
}

}  // namespace velkor
