// Each platform's row for the lock folder's tests: the variable that names
// the user's own folder for the lock files, the folder used without it, and
// setting the variable for this process.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef _WIN32
namespace velkor::test {
inline constexpr const char* kLockFolderVariable = "LOCALAPPDATA";
inline std::string FallbackLockFolder() { return (std::filesystem::temp_directory_path() / "velkor").u8string(); }
// _putenv_s changes the variable the system's own calls read too.
inline void SetVariable(const char* name, const std::string& value) { ::_putenv_s(name, value.c_str()); }
inline void UnsetVariable(const char* name) { ::_putenv_s(name, ""); }
}  // namespace velkor::test
#else
#include <unistd.h>
namespace velkor::test {
inline constexpr const char* kLockFolderVariable = "XDG_RUNTIME_DIR";
inline std::string FallbackLockFolder() { return "/tmp/velkor-" + std::to_string(::geteuid()); }
inline void SetVariable(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
inline void UnsetVariable(const char* name) { ::unsetenv(name); }
}  // namespace velkor::test
#endif
