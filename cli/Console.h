// What differs between systems in how a command-line program talks to its
// caller: one file per platform (posix/Console.cpp, windows/Console.cpp).
#pragma once

#include <string>
#include <vector>

#include "device/BoardWatcher.h"

namespace velkor::cli {

// The program's arguments as UTF-8, argv[0] first.  Windows hands main() its
// arguments in the ANSI code page, which cannot hold every file name; the
// wide command line can.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output carries configuration files byte for byte: no line-end
// translation.
void UseBinaryStandardOutput();

// From now on Ctrl+C, requests to terminate and a closed terminal or ssh
// link (SIGINT, SIGTERM and SIGHUP; on Windows Ctrl+C, Ctrl+Break and closing
// the console window) no longer end the program: they are noted, for it to
// end where it chooses.  Those its caller had it ignore stay ignored.  A
// closed pipe no longer ends it either (SIGPIPE): writing to it fails.
void DeferInterrupts();

// What waiting for a board watcher came to.
enum class WatchWait { Ready, Interrupted, Failed };

// For a program that runs until it is interrupted: from now on Ctrl+C,
// requests to terminate and a closed terminal (SIGHUP; Windows ends a program
// whose console closes) only end WaitForWatcher() and WriteWhileWatching(),
// which say so.
void StopWaitingOnInterrupts();

// Waits until watcher has something for its Dispatch() (or, for a watcher
// that can only look, until it is time to look again) or an interruption
// came.  Failed: the system would not wait; errno says why.
WatchWait WaitForWatcher(BoardWatcher& watcher);

// What writing a watcher's news to standard output came to.
enum class WatchWrite { Written, Interrupted, Failed };

// Writes text to standard output, unbuffered, unless an interruption comes
// first: a reader that reads no more does not keep the program from ending.
// Interrupted: a text longer than PIPE_BUF may be written in part, a shorter
// one reaches a pipe whole or not at all.  Failed: errno says why.
WatchWrite WriteWhileWatching(const std::string& text);

// The exit code a noted interruption asks for, 128 and the signal's number:
// 130 for Ctrl+C, 143 for a request to terminate, 129 for a closed terminal;
// 0 when none came.
int InterruptExitCode();

}  // namespace velkor::cli
