#include "file/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace velkor {
namespace fs = std::filesystem;
namespace {

// Writes all of contents to an already opened stream and makes sure it
// reached the file system (a full disk shows up at the flush or close).
bool WriteAndClose(std::FILE* file, std::string_view contents) {
    bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    ok = std::fflush(file) == 0 && ok;
#ifndef _WIN32
    ok = ok && ::fsync(::fileno(file)) == 0;
#endif
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

// The file a path finally names, following symbolic links, so that saving
// through a link replaces the link's target and keeps the link.
fs::path ResolveTarget(const fs::path& path) {
    std::error_code ec;
    fs::path target = path;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// A fresh name next to the target that does not end in ".xml", so that a
// temporary file left by a crash is never offered as a configuration.
std::FILE* CreateTemporary(const fs::path& target, fs::path& temporary) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += ".tmp" + std::to_string(
#ifndef _WIN32
                                  static_cast<long>(::getpid())
#else
                                  0L
#endif
                                  ) + "-" + std::to_string(counter++);
        // "x": fail rather than reuse a file that is already there.
        if (std::FILE* file = std::fopen(temporary.string().c_str(), "wbx")) return file;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

bool WriteInPlace(const fs::path& target, std::string_view contents) {
    std::FILE* file = std::fopen(target.string().c_str(), "wb");
    return file && WriteAndClose(file, contents);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
    const fs::path target = ResolveTarget(fs::u8path(path));
    std::error_code ec;
    const fs::file_status oldStatus = fs::status(target, ec);
    const bool existed = !ec && fs::exists(oldStatus);
    if (existed && !fs::is_regular_file(oldStatus)) return false;  // a folder, a device ...

    fs::path temporary;
    std::FILE* file = CreateTemporary(target, temporary);
    if (!file) {
        // The folder takes no new file; the file itself may still be writable.
        const int why = errno;
        return existed && (why == EACCES || why == EPERM || why == EROFS) && WriteInPlace(target, contents);
    }
    bool ok = WriteAndClose(file, contents);
    if (ok && existed) fs::permissions(temporary, oldStatus.permissions(), fs::perm_options::replace, ec);
    if (ok) {
        fs::rename(temporary, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temporary, ec);
    return ok;
}

}  // namespace velkor
