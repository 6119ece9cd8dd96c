#include "cli/StandardStreams.h"

namespace velkor::cli {

// The C runtime keeps the numbers 0 to 2 for the standard streams even when
// the caller gave the process none, so a closed stream's number is never
// given to a file opened later.
void KeepClosedStandardStreamsClosed() {}

}  // namespace velkor::cli
