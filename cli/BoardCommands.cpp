// list, read and write: the board commands of velkor-cli.  Standard output
// carries data only; every message goes to standard error.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EscapedField.h"
#include "cli/FileLoad.h"
#include "cli/JsonWriter.h"
#include "cli/WriteReasonText.h"
#include "device/BoardLink.h"
#include "device/BoardWrite.h"
#include "device/PlatformFactory.h"
#include "file/BackupStore.h"
#include "file/ConfigFile.h"
#include "file/RememberedNames.h"

namespace velkor::cli {
namespace {

constexpr const char* kNoDevicesText = "No devices present";
constexpr const char* kUploadFailedText = "Configuration upload failed";
constexpr const char* kDownloadCompleteText = "Configuration download complete";
constexpr const char* kDownloadUnverifiedText = "Configuration download complete (not verified)";
constexpr const char* kDownloadFailedText = "Configuration download failed";
constexpr const char* kBackupFailedText = "Backup failed: nothing written";
constexpr const char* kInterruptedText = "not written (interrupted)";
constexpr const char* kOtherBytesText =
    "Names not read: the board's configuration differs from the one last written with names";
constexpr const char* kAccessRuleText =
    "No permission to use the board's device node: install the access rule, see the README";

// The path as listed, or another spelling of the same file: the folder
// simulator's boards are files, and on Windows a file name ignores case and
// either slash separates folders.
bool SamePath(const std::string& listed, const std::string& given) {
    if (listed == given) return true;
    std::error_code ec;
    return std::filesystem::equivalent(std::filesystem::u8path(listed), std::filesystem::u8path(given), ec);
}

// The platform the environment names, a link over it, and what discovery found.
class BoardSession {
public:
    BoardSession() : platform_(MakePlatform()), link_(*platform_), discovery_(link_.Discover()) {}

    BoardLink& Link() { return link_; }
    const DiscoveryResult& Discovery() const { return discovery_; }

private:
    std::unique_ptr<HidPlatform> platform_;  // declared first: the link refers to it
    BoardLink link_;
    DiscoveryResult discovery_;
};

// Escaped, so that no serial number or path can break the line in two.
void PrintBoardLine(std::FILE* to, const std::string& serial, const std::string& path) {
    std::fprintf(to, "%s\t%s\n", EscapeField(serial).c_str(), EscapePath(path).c_str());
}

// A board in a message: "SERIAL at PATH", each as list prints it.
std::string BoardText(const BoardEntry& board) {
    return EscapeField(board.DisplayName()) + " at " + EscapePath(board.path);
}

// For messages: each board as list prints it, but named as the window names it.
void NameBoards(const std::vector<BoardEntry>& boards) {
    for (const BoardEntry& board : boards) PrintBoardLine(stderr, board.DisplayName(), board.path);
}

}  // namespace

void ReportUnopened(const DiscoveryResult& discovery) {
    // Pulled out while being opened: nothing wrong with it, and no board now.
    if (discovery.boardsGone == 1)
        std::fprintf(stderr, "A board was unplugged as it was being opened (%s)\n", EscapePath(discovery.gonePath).c_str());
    if (discovery.boardsGone > 1)
        std::fprintf(stderr, "%zu boards were unplugged as they were being opened (the last at %s)\n", discovery.boardsGone,
                     EscapePath(discovery.gonePath).c_str());
    if (discovery.boardsUnopened == 0) return;
    std::fprintf(stderr, "%zu board%s could not be opened", discovery.boardsUnopened,
                 discovery.boardsUnopened == 1 ? "" : "s");
    // The node and the system's reason tell a missing access rule from a busy board.
    std::fprintf(stderr, " (%s: %s)\n", EscapePath(discovery.openFailedPath).c_str(), discovery.openError.c_str());
    if (discovery.accessDenied) std::fprintf(stderr, "%s\n", kAccessRuleText);
}

namespace {

// Reports no board at all; true when there is at least one listed board.
bool ReportNoBoards(const BoardSession& session) {
    const DiscoveryResult& discovery = session.Discovery();
    if (discovery.boardsListed > 0) return true;
    // A board that is there but will not open is not "no devices", nor is a
    // platform that could not look.
    if (discovery.boardsUnopened == 0)
        std::fprintf(stderr, "%s\n", discovery.listingError.empty() ? kNoDevicesText : discovery.listingError.c_str());
    ReportUnopened(discovery);
    return false;
}

// The list position the choice names, or nothing after saying why not.
std::optional<std::size_t> ChooseBoard(BoardSession& session, const BoardChoice& choice) {
    if (!ReportNoBoards(session)) return std::nullopt;
    const std::vector<BoardEntry>& boards = session.Link().Boards();
    const bool bySerial = choice.bySerial || !choice.serial.empty();
    const bool byPath = !bySerial && (choice.byPath || !choice.path.empty());

    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const bool named = bySerial ? NamesField(choice.serial, boards[i].serialNumber)
                                    : !byPath || NamesField(choice.path, boards[i].path) || SamePath(boards[i].path, choice.path);
        if (named)
            matches.push_back(i);
    }
    // Without a choice, "the only board" must be the only one the system has,
    // also counting boards that would not open.
    const bool unambiguous = bySerial || byPath || session.Discovery().boardsUnopened == 0;
    if (matches.size() == 1 && unambiguous) return matches.front();

    if (matches.empty() && bySerial) {
        std::fprintf(stderr, "No board has serial number %s; the boards present:\n", EscapeField(choice.serial).c_str());
    } else if (matches.empty()) {
        std::fprintf(stderr, "No board at %s; the boards present:\n", EscapePath(choice.path).c_str());
    } else if (bySerial) {
        std::fprintf(stderr, "Several boards have serial number %s; choose one with --path:\n",
                     EscapeField(choice.serial).c_str());
    } else {
        std::fprintf(stderr, "Several boards present; choose one with --serial or --path:\n");
    }
    NameBoards(boards);
    ReportUnopened(session.Discovery());
    return std::nullopt;
}

// Makes the chosen board the one in use; false after saying why not.
bool UseBoard(BoardSession& session, std::size_t position) {
    BoardLink& link = session.Link();
    // Discovery leaves the last board open already.
    if (link.SelectedPosition() == position && link.HasOpenBoard()) return true;
    const BoardEntry board = link.Boards()[position];
    const SelectResult selection = link.Select(position);
    switch (selection.outcome) {
        case SelectOutcome::Selected:
            return true;
        case SelectOutcome::OpenFailed:
            std::fprintf(stderr, "Board %s could not be opened (%s)\n", BoardText(board).c_str(),
                         EscapePath(selection.reason).c_str());
            if (selection.accessDenied) std::fprintf(stderr, "%s\n", kAccessRuleText);
            return false;
        case SelectOutcome::NotFound:
            std::fprintf(stderr, "Board %s is no longer there (%s)\n", BoardText(board).c_str(),
                         EscapePath(selection.reason).c_str());
            return false;
    }
    return false;
}

// The chosen board, open and in use; nothing after saying why not.
bool OpenChosenBoard(BoardSession& session, const BoardChoice& choice) {
    const std::optional<std::size_t> position = ChooseBoard(session, choice);
    return position && UseBoard(session, *position);
}

void ReportRefusedReports(const TransferResult& result) {
    std::fprintf(stderr, "%s\n",
                 EscapePath(RefusedReportsText("Refused reports: ", result.RefusedReports(), result.reason)).c_str());
}

// What the user should know of a transfer that went through (see TransferResult::note).
void ReportNote(const TransferResult& result) {
    if (!result.note.empty()) std::fprintf(stderr, "%s\n", EscapePath(result.note).c_str());
}

// Says why a transfer failed: the board's lock, or the reports refused.
void ReportFailedTransfer(const char* failedText, const TransferResult& result) {
    if (!result.lockFailure.empty()) {
        std::fprintf(stderr, "%s\n", EscapePath(result.lockFailure).c_str());
        return;
    }
    std::fprintf(stderr, "%s\n", failedText);
    ReportRefusedReports(result);
}

// The line that says what writing a board came to; the lock's own text when
// the board was never had.
std::string WriteResultText(const BoardWriteReport& write) {
    switch (write.stage) {
        case WriteStage::LockFailed: return EscapePath(write.lockFailure);
        case WriteStage::BackupFailed: return kBackupFailedText;
        case WriteStage::SendRefused:
        case WriteStage::ReadBackRefused:
        case WriteStage::Mismatch: return kDownloadFailedText;
        case WriteStage::NotVerified: return kDownloadUnverifiedText;
        case WriteStage::Verified: return kDownloadCompleteText;
    }
    return kDownloadFailedText;
}

// Nothing is sent when the backup wanted could not be made: a command line
// has nobody to ask, and --no-backup says so beforehand.  The file written
// is never pruned, though it be the oldest backup.
BoardWriteReport WriteChosenBoard(BoardLink& link, const ConfigImage& image, const Annotations& notes,
                                  const std::string& file, const WriteOptions& options) {
    BoardWriteOptions write;
    write.backup = options.backup;
    write.verify = options.verify;
    write.sourceFile = file;
    // Remembered for the board, so that a read of what it then holds brings them back.
    write.notes = notes;
    return WriteBoard(link, image, BackupStore(BackupStore::DefaultFolder()), write);
}

// The reason after the result line, for a write that failed other than at the
// lock.  It may name the backup's path, which holds the serial number.
std::string WriteDetail(const BoardWriteReport& write) {
    return write.stage == WriteStage::LockFailed ? std::string() : EscapePath(WriteReasonText(write.Failure()));
}

// The exit code of a command that came to code, unless an interruption ended it.
int Finished(int code) {
    const int interrupted = InterruptExitCode();
    return interrupted != 0 ? interrupted : code;
}

// The names remembered for the configuration the board in use holds; none,
// after saying so, when names were kept for other bytes than it holds now.
Annotations RecalledNames(const BoardLink& link, const ConfigImage& held) {
    const auto position = link.SelectedPosition();
    if (!position) return {};
    RememberedNames recalled = RecallNames(BackupStore(BackupStore::DefaultFolder()), link.Boards()[*position].serialNumber, held);
    if (recalled.match == RememberedNames::Match::Other) std::fprintf(stderr, "%s\n", kOtherBytesText);
    return std::move(recalled.notes);
}

// The names were written, but could not be remembered for the board: the
// board holds the bytes all the same, so this is a warning, not a failure.
std::string NamesWarning(const BoardWriteReport& write) {
    return write.namesError.empty() ? std::string() : "Names not remembered for the board: " + EscapePath(write.namesError);
}

bool WriteToStandardOutput(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

}  // namespace

int ListJson() {
    BoardSession session;
    const DiscoveryResult& discovery = session.Discovery();
    // Boards that would not open and a platform that could not look are
    // said on standard error, as without --json.
    if (discovery.boardsListed == 0) ReportNoBoards(session);
    if (!discovery.listingError.empty()) return 1;  // no list, not an empty one
    JsonWriter json;
    json.BeginObject().Key("boards").BeginArray();
    for (const BoardEntry& board : session.Link().Boards()) {
        json.BeginObject();
        json.Key("serial").String(board.serialNumber);
        json.Key("path").String(board.path);
        json.EndObject();
    }
    json.EndArray().EndObject();
    json.Print();
    if (discovery.boardsUnopened > 0) {
        if (discovery.boardsListed > 0) ReportUnopened(discovery);
        return 1;
    }
    return 0;
}

int List() {
    BoardSession session;
    if (!ReportNoBoards(session)) {
        // A listing that found nothing is an answer, empty; one that could
        // not look, or found boards that would not open, is none.
        const DiscoveryResult& discovery = session.Discovery();
        return discovery.listingError.empty() && discovery.boardsUnopened == 0 ? 0 : 1;
    }
    // The serial number as the board gives it, empty when it gives none, so
    // that a script can hand it back to --serial.
    for (const BoardEntry& board : session.Link().Boards()) PrintBoardLine(stdout, board.serialNumber, board.path);
    ReportUnopened(session.Discovery());
    return session.Discovery().boardsUnopened > 0 ? 1 : 0;
}

int Read(const BoardChoice& choice, const std::string& outputFile) {
    BoardSession session;
    if (!OpenChosenBoard(session, choice)) return 1;

    ConfigImage image;  // all zero: bytes 48..63 never come from a board
    const TransferResult result = session.Link().Fetch(image);
    if (!result.Succeeded()) {
        ReportFailedTransfer(kUploadFailedText, result);
        return 1;
    }
    ReportNote(result);
    const Annotations notes = RecalledNames(session.Link(), image);
    if (outputFile.empty()) {
        const std::string document = ConfigurationDocument(image, notes);
        if (document.empty() || !WriteToStandardOutput(document)) {
            std::fprintf(stderr, "%s\n", kCannotWriteOutputText);
            return 1;
        }
    } else if (const SaveResult saved = SaveConfiguration(image, outputFile, ReplaceOnly::AnyFile, notes); !saved) {
        std::fprintf(stderr, "Can't save file %s (%s)\n", EscapePath(outputFile).c_str(), saved.reason.c_str());
        return 1;
    }
    std::fprintf(stderr, "Configuration upload complete\n");
    return 0;
}

int Write(const std::string& file, const BoardChoice& choice, const WriteOptions& options) {
    ConfigImage image;
    Annotations notes;
    bool held = false;
    if (LoadCommandFile(file, image, &held, "", &notes) != LoadOutcome::Loaded) return 1;
    // Sent, such a file would turn the board's whole configuration into zeros.
    if (!held) {
        std::fprintf(stderr, "%s: nothing written\n", kNoConfigurationText);
        return 1;
    }

    BoardSession session;
    BoardLink& link = session.Link();
    // Ctrl+C and termination requests wait for the board in hand: ended
    // halfway, a write leaves the board holding a mix of two configurations.
    if (!options.all) {
        const std::optional<std::size_t> position = ChooseBoard(session, choice);
        if (!position || !UseBoard(session, *position)) return 1;
        DeferInterrupts();
        const BoardWriteReport write = WriteChosenBoard(link, image, notes, file, options);
        if (!write.backupPath.empty()) std::fprintf(stderr, "Backup: %s\n", EscapePath(write.backupPath).c_str());
        std::fprintf(stderr, "%s\n", WriteResultText(write).c_str());
        if (const std::string detail = WriteDetail(write); !detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
        if (const std::string warning = NamesWarning(write); !warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
        return Finished(write.Written() ? 0 : 1);
    }

    // Every board: one line each, and a board that fails stops none of the
    // others.  An interruption stops them all between two boards.
    if (!ReportNoBoards(session)) return 1;
    DeferInterrupts();
    bool allWritten = session.Discovery().boardsUnopened == 0;
    for (std::size_t position = 0; position < link.Boards().size(); ++position) {
        const BoardEntry board = link.Boards()[position];
        const std::string name = EscapeField(board.DisplayName());
        if (InterruptExitCode() != 0) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), kInterruptedText);
            continue;
        }
        if (!UseBoard(session, position)) {
            allWritten = false;
            continue;
        }
        const BoardWriteReport write = WriteChosenBoard(link, image, notes, file, options);
        std::fprintf(stderr, "%s: %s", name.c_str(), WriteResultText(write).c_str());
        if (const std::string detail = WriteDetail(write); !detail.empty()) std::fprintf(stderr, " (%s)", detail.c_str());
        std::fprintf(stderr, "\n");
        if (const std::string warning = NamesWarning(write); !warning.empty())
            std::fprintf(stderr, "%s: %s\n", name.c_str(), warning.c_str());
        allWritten = allWritten && write.Written();
    }
    ReportUnopened(session.Discovery());
    return Finished(allWritten ? 0 : 1);
}

int Verify(const std::string& file, const BoardChoice& choice) {
    ConfigImage image;
    bool held = false;
    if (LoadCommandFile(file, image, &held, "") != LoadOutcome::Loaded) return 2;
    if (!held) {
        std::fprintf(stderr, "%s: nothing compared\n", kNoConfigurationText);
        return 2;
    }
    BoardSession session;
    if (!OpenChosenBoard(session, choice)) return 2;
    const ReadBackResult check = session.Link().Verify(image);
    if (!check.fetch.Succeeded()) {
        ReportFailedTransfer(kUploadFailedText, check.fetch);
        return 2;
    }
    ReportNote(check.fetch);
    if (!check.mismatches.empty()) {
        // A count and where: the bytes themselves say little, diff says what they mean.
        std::size_t bytes = 0;
        std::string reports;
        for (const ReportMismatch& mismatch : check.mismatches) {
            bytes += mismatch.reportBytes.size();
            reports += (reports.empty() ? "" : ", ") + std::to_string(mismatch.reportId);
        }
        std::printf("Mismatch: %zu byte%s in report%s %s\n", bytes, bytes == 1 ? "" : "s",
                    check.mismatches.size() == 1 ? "" : "s", reports.c_str());
        std::fprintf(stderr, "velkor-cli diff %s board:%s shows each difference\n", EscapePath(file).c_str(),
                     EscapeField(session.Link().SelectedSerialNumber()).c_str());
        return 1;
    }
    std::fprintf(stderr, "The board holds %s\n", EscapePath(file).c_str());
    return 0;
}

bool FetchChosenBoard(const BoardChoice& choice, ConfigImage& image, Annotations* notes, std::string* serialNumber) {
    BoardSession session;
    if (!OpenChosenBoard(session, choice)) return false;
    if (serialNumber) *serialNumber = session.Link().SelectedSerialNumber();
    const TransferResult result = session.Link().Fetch(image);
    ReportNote(result);
    if (result.Succeeded()) {
        if (notes) *notes = RecalledNames(session.Link(), image);
        return true;
    }
    std::fprintf(stderr, "%s\n", kUploadFailedText);
    ReportRefusedReports(result);
    return false;
}

}  // namespace velkor::cli
