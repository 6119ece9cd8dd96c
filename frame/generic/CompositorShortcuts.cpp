#include "frame/CompositorShortcuts.h"

namespace velkor {

// The toolkit has no way to ask the desktop for its own key strokes (on
// Windows only a system-wide keyboard hook sees Alt+Tab, too much for a
// slot): "Choose key..." assigns them.
void AskForCompositorShortcuts(wxWindow*) {}
void GiveBackCompositorShortcuts(wxWindow*) {}

}  // namespace velkor
