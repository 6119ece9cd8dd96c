// The board holds only bytes, so velkor remembers, per board, the title,
// names and notes that went with the configuration last written to it: one
// configuration file "names.xml" in the board's backups folder, its image
// the one written, its names the ones that went with it.
#pragma once

#include <string>

#include "file/BackupStore.h"
#include "model/Annotations.h"

namespace velkor {

struct RememberedNames {
    enum class Match {
        NoneKept,  // the board was never written with names, or the last write had none
        Same,      // the board still holds what was written with notes
        Other,     // names were kept, but the board holds other bytes now
    };
    Match match = Match::NoneKept;
    Annotations notes;  // when Same
};

// The names of the board with this serial number, for what it holds now.
RememberedNames RecallNames(const BackupStore& store, const std::string& serialNumber, const ConfigImage& held);

// Remembers notes as the names of written, just written to the board; names
// none are kept of when notes are empty.  The reason, with the system's
// words, when they could not be kept; empty when they were.
std::string RememberNames(const BackupStore& store, const std::string& serialNumber, const ConfigImage& written,
                          const Annotations& notes);

}  // namespace velkor
