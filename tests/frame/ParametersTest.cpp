#include "FrameFixture.h"
