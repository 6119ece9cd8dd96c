// Which desktop's own strokes the stroke check heeds by default: the
// system this program runs on.  One file per system (linux/, windows/, and
// generic/ for a system whose desktop the rules do not know).
#pragma once

#include "model/StrokeRules.h"

namespace velkor {

SystemSet DesktopSystem();

}  // namespace velkor
