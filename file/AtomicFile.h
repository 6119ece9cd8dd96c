// Replacing a file's contents so that a failure never leaves it half written.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace velkor {

// How a save ended: done, or why not, in words a message can show after the
// file name ("folder is not writable", "No space left on device", ...).
struct SaveResult {
    bool saved = false;
    std::string reason;  // empty when saved

    static SaveResult Done() { return {true, {}}; }
    static SaveResult Failed(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return saved; }
};

enum class ReplaceOnly {
    AnyFile,       // create the file, or replace the one there
    ExistingFile,  // fail, creating nothing, once the file is gone
    NewFile,       // create the file; fail, touching nothing, when one is there
};

// Writes contents to path through a temporary file in the same folder that is
// renamed over the target once complete, so the old file stays whole until
// then and is untouched by any failure; where no temporary file can be made
// beside it, the save fails.  A symbolic link is followed and the link kept,
// except another user's link in a folder everybody may write to with the
// sticky bit (/tmp): as the kernel's fs.protected_symlinks has it, such a
// link is followed only when it is the caller's or the folder owner's, and
// otherwise the save fails, writing nothing.
// A replaced file keeps its permissions and, where the process may set them,
// its owner and group; a file nobody may write (no write permission for the
// caller; for root, none at all) is not replaced.  The temporary file is
// removed on failure, and also when SIGINT, SIGTERM or SIGHUP end the process
// meanwhile.  A NewFile is put in place by a step that fails when another
// writer made the file first, so two writers never overwrite each other's.
// On Windows the path is UTF-8, a file with the read-only
// attribute is not replaced, and the reasons are the system's own texts.
SaveResult WriteFileAtomically(const std::string& path, std::string_view contents,
                               ReplaceOnly replace = ReplaceOnly::AnyFile);

}  // namespace velkor
