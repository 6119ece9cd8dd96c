// Lock files in a fresh runtime folder of the test's own, so that nothing
// else on the machine holds them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "LockFolderVariable.h"

namespace velkor::test {

// Redirects the lock folder variable for the whole process while it lives, so create it before the
// code that looks the variable up.
class RuntimeFolder {
public:
    RuntimeFolder()
        : folder_(std::filesystem::temp_directory_path() / ("velkor-lock-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(folder_);
        // Replaces whatever mode the umask left, so only the owner has access.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
        if (const char* old = std::getenv(kLockFolderVariable)) old_ = old;
        SetVariable(kLockFolderVariable, folder_.u8string());
    }
    ~RuntimeFolder() {
        // A variable that was unset is unset again, not left empty.
        if (old_) SetVariable(kLockFolderVariable, *old_);
        else UnsetVariable(kLockFolderVariable);
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    // Only names the subfolder; the constructor does not create it.
    std::filesystem::path LockFolder() const { return folder_ / "velkor"; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> old_;
};

}  // namespace velkor::test
