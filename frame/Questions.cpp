#include "frame/Questions.h"

#include <wx/msgdlg.h>

#include "frame/layout/WindowLayout.h"

namespace velkor {

CloseAnswer ToolkitQuestions::AskBeforeClose() {
    // "Save" is for files; the question here is about the board.  The
    // question first, as Read's and Load's are; why it is asked below it.
    wxMessageDialog ask(parent_, wxGetTranslation(kWriteBeforeClosingQuestion), wxGetTranslation(layout::kTitle),
                        wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_QUESTION);
    ask.SetExtendedMessage(wxGetTranslation(kUnwrittenChangesText));
    ask.SetYesNoCancelLabels(wxGetTranslation("Write"), wxGetTranslation("Discard"), wxGetTranslation("Cancel"));
    switch (ask.ShowModal()) {
        case wxID_YES:
            return CloseAnswer::Write;
        case wxID_NO:
            return CloseAnswer::Discard;
        default:
            return CloseAnswer::Cancel;
    }
}

bool ToolkitQuestions::AskDiscardChanges(const wxString& question) {
    // The question first, as it is read first; why it is asked below it.
    wxMessageDialog ask(parent_, question, wxGetTranslation(layout::kTitle), wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_QUESTION);
    ask.SetExtendedMessage(wxGetTranslation(kUnwrittenChangesText));
    ask.SetOKCancelLabels(wxGetTranslation("Discard"), wxGetTranslation("Cancel"));
    return ask.ShowModal() == wxID_OK;
}

bool ToolkitQuestions::AskWriteWithoutBackup() {
    wxMessageDialog ask(parent_, wxGetTranslation(kNoBackupText), wxGetTranslation(layout::kTitle),
                        wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return ask.ShowModal() == wxID_YES;
}

void ToolkitQuestions::TellWriteFailed(const wxString& reason, const wxString& backupPath) {
    const wxString restore = backupPath.empty() ? wxGetTranslation(kNoBackupToRestoreText)
                                                : wxString::Format(wxGetTranslation(kRestoreFromBackupText), backupPath);
    wxMessageDialog tell(parent_, wxString::Format(wxGetTranslation(kWriteFailedText), reason), wxGetTranslation(layout::kTitle),
                         wxOK | wxICON_ERROR);
    tell.SetExtendedMessage(restore);
    tell.ShowModal();
}

bool ToolkitQuestions::AskWriteToOtherBoard(const wxString& shownBoard, const wxString& targetBoard) {
    const wxString question = wxString::Format(wxGetTranslation(kWriteToOtherBoardQuestion), shownBoard, targetBoard);
    wxMessageDialog ask(parent_, question, wxGetTranslation(layout::kTitle), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    return ask.ShowModal() == wxID_YES;
}

}  // namespace velkor
