// The questions the window asks before it does something the user may not
// want.  The window asks through this interface, so that tests can answer
// without a modal dialog.
#pragma once

#include <wx/string.h>

#include "model/Translatable.h"

class wxWindow;

namespace velkor {

enum class CloseAnswer { Write, Discard, Cancel };

class Questions {
public:
    virtual ~Questions() = default;
    // Closing with changes that were never written: write them first,
    // close without them, or stay.
    virtual CloseAnswer AskBeforeClose() = 0;
    // Read, Load or another board would replace changes that were never
    // written: true to go on and drop them.  The question names the action
    // ("Discard the changes and read VK0002B3?").
    virtual bool AskDiscardChanges(const wxString& question) = 0;
    // The board's configuration could not be backed up: true to write anyway.
    virtual bool AskWriteWithoutBackup() = 0;
    // The image came from another board than the one Write would go to:
    // true to write it there.
    virtual bool AskWriteToOtherBoard(const wxString& shownBoard, const wxString& targetBoard) = 0;
    // A write failed after reports were sent: why, and the backup that
    // restores the board (empty when none was made).
    virtual void TellWriteFailed(const wxString& reason, const wxString& backupPath) = 0;
};

// The toolkit's message boxes.
class ToolkitQuestions final : public Questions {
public:
    explicit ToolkitQuestions(wxWindow* parent) : parent_(parent) {}

    CloseAnswer AskBeforeClose() override;
    bool AskDiscardChanges(const wxString& question) override;
    bool AskWriteWithoutBackup() override;
    bool AskWriteToOtherBoard(const wxString& shownBoard, const wxString& targetBoard) override;
    void TellWriteFailed(const wxString& reason, const wxString& backupPath) override;

private:
    wxWindow* parent_;
};

// The texts of the questions, shared by the message boxes and the tests.
inline constexpr const char* kUnwrittenChangesText = N_("The configuration shown has changes that were not written to the board.");
// What would drop them, asked as one question each; %s: the board's name.
inline constexpr const char* kWriteBeforeClosingQuestion = N_("Write the changes before closing?");
inline constexpr const char* kDiscardAndReadQuestion = N_("Discard the changes and read %s?");
inline constexpr const char* kDiscardAndLoadQuestion = N_("Discard the changes and load a file?");
inline constexpr const char* kDiscardAndUseQuestion = N_("Discard the changes and use %s?");
inline constexpr const char* kNoBackupText = N_("The board's configuration could not be backed up. Write anyway?");
// Formatted with the board the image came from and the board Write goes to.
inline constexpr const char* kWriteToOtherBoardQuestion = N_("The window shows the configuration of %s. Write it to %s?");
// A failed write, formatted with its reason; then where the backup is, or that there is none.
inline constexpr const char* kWriteFailedText =
    N_("The write failed (%s). The board may now hold a mix of its old and the new configuration.");
inline constexpr const char* kRestoreFromBackupText =
    N_("Its configuration from before the write is kept in\n%s\nTo restore the board, load that file and write it.");
inline constexpr const char* kNoBackupToRestoreText = N_("No backup was made before the write.");

}  // namespace velkor
