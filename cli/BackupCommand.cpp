// backups: the configurations kept before each write, newest first.

#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "device/BoardLink.h"
#include "file/BackupStore.h"

namespace velkor::cli {

int Backups(const std::string& serial, bool bySerial) {
    const BackupStore store(BackupStore::DefaultFolder());
    const std::vector<Backup> backups = bySerial ? store.List(serial) : store.ListAll();
    if (backups.empty()) {
        std::fprintf(stderr, "No backups in %s\n",
                     (bySerial ? store.BoardFolder(serial) : store.Folder()).c_str());
        return 0;
    }
    for (const Backup& backup : backups) std::printf("%s\t%s\n", backup.path.c_str(), backup.time.c_str());
    return 0;
}

}  // namespace velkor::cli
