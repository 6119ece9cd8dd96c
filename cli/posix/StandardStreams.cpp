#include "cli/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace velkor::cli {

// The lowest free number is the one an open() takes: taken in order, each
// closed stream gets /dev/null opened the other way round, on which writing
// (or reading) fails with EBADF, just as on the closed stream.
void KeepClosedStandardStreamsClosed() {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened != -1 && opened != stream) ::close(opened);
    }
}

}  // namespace velkor::cli
