// Why a write failed, and the English words for it: velkor-cli prints them
// and the window shows them where no catalogue translates, so the command
// line's tests and the window's read the same rows.
#pragma once

#include <vector>

#include "device/BoardLock.h"
#include "device/BoardWrite.h"

namespace velkor {

struct WriteFailureRow {
    WriteFailure failure;
    const char* english;
};

inline std::vector<WriteFailureRow> WriteFailureRows() {
    using Step = WriteFailure::Step;
    return {
        {{Step::None, {}, {}, {}}, ""},
        {{Step::Lock, {}, {}, kBoardBusyText}, kBoardBusyText},
        {{Step::Lock, {}, {}, "Can't lock the board: /run/b.lock: Permission denied"},
         "Can't lock the board: /run/b.lock: Permission denied"},
        // One report refused is "reports" too.
        {{Step::BackupRead, {4}, {}, "Broken pipe"}, "Backup read refused: reports 4 (Broken pipe)"},
        {{Step::BackupStore, {}, {}, "can't create /b/A1 (Not a directory)"},
         "Can't store the backup: can't create /b/A1 (Not a directory)"},
        {{Step::Send, {1, 4}, {}, "Broken pipe"}, "Refused reports: 1, 4 (Broken pipe)"},
        // Without the system's reason, no brackets.
        {{Step::Send, {1, 3, 4, 5, 6}, {}, ""}, "Refused reports: 1, 3, 4, 5, 6"},
        {{Step::ReadBack, {4}, {}, "No such device"}, "Read-back refused: reports 4 (No such device)"},
        {{Step::Comparison, {}, {{4, {7, 9}}}, ""}, "Mismatch: report 4 bytes 7, 9"},
        {{Step::Comparison, {}, {{1, {1}}, {6, {32, 33, 34}}}, ""}, "Mismatch: report 1 byte 1; report 6 bytes 32, 33, 34"},
    };
}

}  // namespace velkor
