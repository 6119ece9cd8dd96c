// The window's words for why a write failed, in the user's language.  The
// device layer says what failed as data; velkor-cli words the same data in
// English, and so does this where no catalogue translates it.
#pragma once

#include <wx/string.h>

#include "device/BoardWrite.h"

namespace velkor {

// "Refused reports: 1, 4 (Broken pipe)", "Mismatch: report 4 bytes 7, 9;
// report 6 byte 2", the lock's text, ...: the system's own text stays as the
// system gave it.  Empty for Step::None.
wxString WriteReasonText(const WriteFailure& failure);

}  // namespace velkor
