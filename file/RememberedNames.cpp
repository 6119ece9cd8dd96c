#include "file/RememberedNames.h"

#include <filesystem>
#include <system_error>

#include "file/ConfigFile.h"

namespace velkor {
namespace fs = std::filesystem;

namespace {

// Not a backup's name, so the store never lists or prunes it.
constexpr const char* kNamesFileName = "names.xml";

fs::path NamesFile(const BackupStore& store, const std::string& serialNumber) {
    return fs::u8path(store.BoardFolder(serialNumber)) / kNamesFileName;
}

}  // namespace

RememberedNames RecallNames(const BackupStore& store, const std::string& serialNumber, const ConfigImage& held) {
    RememberedNames recalled;
    ConfigImage written;
    Annotations notes;
    if (LoadConfiguration(NamesFile(store, serialNumber).u8string(), written, nullptr, nullptr, &notes) !=
            LoadOutcome::Loaded ||
        notes.Empty())
        return recalled;
    if (!SameStoredBytes(written, held)) {
        recalled.match = RememberedNames::Match::Other;
        return recalled;
    }
    recalled.match = RememberedNames::Match::Same;
    recalled.notes = std::move(notes);
    return recalled;
}

std::string RememberNames(const BackupStore& store, const std::string& serialNumber, const ConfigImage& written,
                          const Annotations& notes) {
    const fs::path path = NamesFile(store, serialNumber);
    std::error_code ec;
    if (notes.Empty()) {
        fs::remove(path, ec);
        return ec ? "can't remove " + path.u8string() + " (" + ec.message() + ")" : std::string();
    }
    fs::create_directories(path.parent_path(), ec);
    if (ec) return "can't create " + path.parent_path().u8string() + " (" + ec.message() + ")";
    const SaveResult saved = SaveConfiguration(written, path.u8string(), ReplaceOnly::AnyFile, notes);
    return saved ? std::string() : "can't write " + path.u8string() + " (" + saved.reason + ")";
}

}  // namespace velkor
