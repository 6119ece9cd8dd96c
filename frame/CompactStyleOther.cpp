#include "frame/CompactStyle.h"

namespace velkor {

// Other toolkits draw the controls at their fixed sizes without help.
void ApplyCompactStyle() {}
double LayoutScale() { return 1.0; }

}  // namespace velkor
