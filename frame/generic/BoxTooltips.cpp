#include "frame/BoxTooltips.h"

namespace velkor {

// A framed control is a window above its box: the pointer finds it.
void AnswerTooltipsOfFramedControls(wxStaticBox*) {}

}  // namespace velkor
