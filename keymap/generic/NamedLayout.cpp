// Where no keymap library is built in, no layout is known by name.
#include "keymap/NamedLayout.h"

namespace velkor {

std::unique_ptr<KeyboardLayout> LoadNamedLayout(const std::string&, std::string* problem) {
    *problem = "Keyboard layouts by name are not available on this system";
    return nullptr;
}

}  // namespace velkor
