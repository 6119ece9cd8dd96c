// A temporary file that must not outlive the process when it is told to stop.
#pragma once

#include <string>

namespace velkor {

// While an instance lives, a SIGINT, SIGTERM or SIGHUP that would end the
// process (its action is the default one) removes the file at path first and
// then ends the process as the signal would have.  A signal the program
// handles or ignores itself is left to it.  Several instances may live at
// once, in any threads.
class RemoveOnSignal {
public:
    explicit RemoveOnSignal(const std::string& path);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;

private:
    int slot_;  // -1 when the path could not be registered
};

}  // namespace velkor
