// hidraw: the node's HID device is named for the kernel's count of HID
// devices ever added ("0003:04D8:FE7A.000B"), so a board plugged in after
// another left the same /dev/hidrawN has another name.  The node's own inode
// would change too, but a file system may hand a freed inode number out again.
#include <unistd.h>

#include <array>
#include <string>

#include "device/PlugIdentity.h"

namespace velkor {

std::string PlugIdentity(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    const std::string node = slash == std::string::npos ? path : path.substr(slash + 1);
    if (node.empty()) return {};
    // The link names the HID device's folder: "../../../0003:04D8:FE7A.000B".
    const std::string link = "/sys/class/hidraw/" + node + "/device";
    std::array<char, 4096> target{};
    const ssize_t length = readlink(link.c_str(), target.data(), target.size() - 1);
    if (length <= 0) return {};
    const std::string device(target.data(), static_cast<std::size_t>(length));
    const std::string::size_type last = device.rfind('/');
    return last == std::string::npos ? device : device.substr(last + 1);
}

}  // namespace velkor
