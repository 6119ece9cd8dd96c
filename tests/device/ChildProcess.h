// Running a piece of a test in a forked child (POSIX): for a call that may
// hang, which the test must outlive, and for one made as another user.  The
// child hands back a line of text, which the test then checks.
#pragma once

#ifndef _WIN32

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace velkor::test {

// Far longer than any call here takes: only a hang reaches it.
inline constexpr std::chrono::seconds kHangTimeout{30};

// What body returned in a child, or nothing when the child hung (it is
// killed then) or died without answering.
inline std::optional<std::string> TextFromChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(pipeEnds[0]);
        const std::string text = body();
        const ssize_t written = ::write(pipeEnds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kHangTimeout;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(pipeEnds[0]);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string text;
    char chunk[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

// The same, with the child running as user and group "nobody" (65534): as
// root, the test process itself may write anywhere.  Says so when the child
// could not become nobody.
inline std::optional<std::string> TextFromChildAsNobody(const std::function<std::string()>& body) {
    return TextFromChild([&]() -> std::string {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return "cannot become nobody";
        return body();
    });
}

}  // namespace velkor::test

#endif
