// Each platform's row for the lock's tests: environments that a board's lock
// must not depend on, and setting them for this process.  On POSIX the lock
// is the board's own file, so no variable counts; on Windows it lives in
// %LOCALAPPDATA%, which stays, while the rest of the environment changes.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velkor::test {

// Variables to set (a value) or unset (nothing), as another velkor run by
// cron, sudo or ssh would have them.
using Environment = std::vector<std::pair<const char*, std::optional<std::string>>>;

#ifdef _WIN32
inline const std::vector<Environment> kOtherEnvironments = {
    {{"TEMP", std::string("C:\\elsewhere")}, {"TMP", std::string("C:\\elsewhere")}},
    {{"USERPROFILE", std::string("C:\\elsewhere")}, {"HOME", std::string("C:\\elsewhere")}},
};
// _putenv_s changes the variable the system's own calls read too.
inline void SetVariable(const char* name, const std::optional<std::string>& value) {
    ::_putenv_s(name, value ? value->c_str() : "");
}
#else
inline const std::vector<Environment> kOtherEnvironments = {
    {{"XDG_RUNTIME_DIR", std::nullopt}},
    {{"XDG_RUNTIME_DIR", std::string("/run/user/elsewhere")}},
    {{"XDG_RUNTIME_DIR", std::nullopt}, {"HOME", std::string("/elsewhere")}, {"TMPDIR", std::string("/elsewhere")}},
};
inline void SetVariable(const char* name, const std::optional<std::string>& value) {
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
}
#endif

// Sets an environment while it lives; the old values come back after.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const Environment& environment) {
        for (const auto& [name, value] : environment) {
            const char* old = std::getenv(name);
            old_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            SetVariable(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (auto it = old_.rbegin(); it != old_.rend(); ++it) SetVariable(it->first, it->second);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    Environment old_;
};

}  // namespace velkor::test
