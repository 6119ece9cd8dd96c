// backups: the configurations kept before each write, newest first.

#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/EscapedField.h"
#include "cli/JsonWriter.h"
#include "file/BackupStore.h"

namespace velkor::cli {
namespace {

// The backups asked for, in the order they are printed; "No backups in"
// each folder looked in on standard error when there are none.
std::vector<Backup> FindBackups(const std::string& serial, bool bySerial) {
    const BackupStore store(BackupStore::DefaultFolder());
    if (!bySerial) {
        std::vector<Backup> backups = store.ListAll();
        if (backups.empty()) std::fprintf(stderr, "No backups in %s\n", EscapePath(store.Folder()).c_str());
        return backups;
    }
    // The serial number as it is or as list prints it: the backups of each
    // board it names, one board after the other.
    std::vector<std::string> folders;
    std::vector<Backup> found;
    for (const std::string& named : NamedFields(serial)) {
        const std::vector<Backup> backups = store.List(named);
        folders.push_back(store.BoardFolder(named));
        found.insert(found.end(), backups.begin(), backups.end());
    }
    if (found.empty())
        for (const std::string& folder : folders) std::fprintf(stderr, "No backups in %s\n", EscapePath(folder).c_str());
    return found;
}

}  // namespace

int Backups(const std::string& serial, bool bySerial) {
    for (const Backup& backup : FindBackups(serial, bySerial))
        std::printf("%s\t%s\n", EscapePath(backup.path).c_str(), backup.time.c_str());
    return 0;
}

int BackupsJson(const std::string& serial, bool bySerial) {
    JsonWriter json;
    json.BeginObject().Key("backups").BeginArray();
    for (const Backup& backup : FindBackups(serial, bySerial)) {
        json.BeginObject();
        json.Key("path").String(backup.path);
        json.Key("time").String(backup.time);
        json.EndObject();
    }
    json.EndArray().EndObject();
    json.Print();
    return 0;
}

}  // namespace velkor::cli
