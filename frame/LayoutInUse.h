// The keyboard layout this computer uses now, as the toolkit knows it: what
// a key position types here, and the layout's name.  One file per toolkit
// (gtk/, msw/ and generic/LayoutInUse.cpp).
#pragma once

#include <functional>
#include <memory>

#include "model/KeyTyping.h"

namespace velkor {

// The layout in use; asked again after the user switched layouts.
std::shared_ptr<const KeyboardLayout> LayoutInUse();

// Calls back after the user or the system switched the layout (or changed
// it), so that the texts that name keys are told again; as long as the
// returned watch is kept.
using LayoutWatch = std::shared_ptr<std::function<void()>>;
[[nodiscard]] LayoutWatch WhenLayoutChanges(std::function<void()> changed);

}  // namespace velkor
