// Where the toolkit tells nothing of the keyboard layout, keys are named by
// their labels alone.
#include "frame/LayoutInUse.h"

namespace velkor {

std::shared_ptr<const KeyboardLayout> LayoutInUse() { return nullptr; }

LayoutWatch WhenLayoutChanges(std::function<void()> changed) {
    return std::make_shared<std::function<void()>>(std::move(changed));
}

}  // namespace velkor
