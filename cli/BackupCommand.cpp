// backups: the configurations kept before each write, newest first.

#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/EscapedField.h"
#include "file/BackupStore.h"

namespace velkor::cli {
namespace {

void PrintBackups(const std::vector<Backup>& backups) {
    for (const Backup& backup : backups)
        std::printf("%s\t%s\n", EscapePath(backup.path).c_str(), backup.time.c_str());
}

}  // namespace

int Backups(const std::string& serial, bool bySerial) {
    const BackupStore store(BackupStore::DefaultFolder());
    if (!bySerial) {
        const std::vector<Backup> backups = store.ListAll();
        if (backups.empty()) std::fprintf(stderr, "No backups in %s\n", EscapePath(store.Folder()).c_str());
        PrintBackups(backups);
        return 0;
    }
    // The serial number as it is or as list prints it: the backups of each
    // board it names, one board after the other.
    std::vector<std::string> folders;
    bool found = false;
    for (const std::string& named : NamedFields(serial)) {
        const std::vector<Backup> backups = store.List(named);
        folders.push_back(store.BoardFolder(named));
        found = found || !backups.empty();
        PrintBackups(backups);
    }
    if (!found)
        for (const std::string& folder : folders) std::fprintf(stderr, "No backups in %s\n", EscapePath(folder).c_str());
    return 0;
}

}  // namespace velkor::cli
