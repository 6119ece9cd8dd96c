#include "frame/CompactStyle.h"

namespace velkor {

// Other toolkits draw the controls at their fixed sizes without help.
void ApplyCompactStyle() {}
double LayoutScale() { return 1.0; }
void FollowMonitorScale(wxTopLevelWindow*) {}  // other toolkits scale for the monitor themselves
void EllipsizeInTheMiddle(wxChoice*) {}
void UseSmallerText(wxChoice*) {}  // the system's choices size their own text
void CentreWhenShown(wxTopLevelWindow*) {}  // the window's own Centre() is honoured
void KeepCompact(wxTopLevelWindow*) {}  // the controls' own sizes are compact already

}  // namespace velkor
