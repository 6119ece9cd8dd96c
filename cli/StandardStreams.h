// The three standard streams as the caller handed them over, one file per
// platform (posix/StandardStreams.cpp, windows/StandardStreams.cpp).
#pragma once

namespace velkor::cli {

// Called first thing: a standard stream the caller closed (`velkor-cli
// watch >&-`) stays unusable.  Otherwise the next file the program opens
// would take its number, and what is meant for standard output would go
// into a board's lock or watcher, or wait on it for ever.
void KeepClosedStandardStreamsClosed();

}  // namespace velkor::cli
