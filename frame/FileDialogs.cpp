#include "frame/FileDialogs.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "file/XmlExtension.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

// The title says what the file is for: a desktop's dialogs all look alike.
wxFileDialog* MakeDialog(wxWindow* parent, const char* title, long style) {
    return new wxFileDialog(parent, wxGetTranslation(title), wxEmptyString, wxEmptyString, "*.xml", style);
}

}  // namespace

ToolkitFileDialogs::~ToolkitFileDialogs() {
    if (OpenDialog) OpenDialog->Destroy();
    if (SaveDialog) SaveDialog->Destroy();
}

std::optional<wxString> ToolkitFileDialogs::AskSavePath(const wxString& proposedName) {
    if (!SaveDialog) SaveDialog = MakeDialog(parent_, N_("Save configuration"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    SaveDialog->SetDirectory(CurrentFolder());
    SaveDialog->SetFilename(proposedName);
    if (SaveDialog->ShowModal() != wxID_OK) return std::nullopt;
    const wxString chosen = SaveDialog->GetPath();
    folder_ = wxFileName(chosen).GetPath();
    const wxString path = wxString::FromUTF8(WithXmlExtension(chosen.utf8_string()));
    // The dialog asked about the name as typed; the file written is another one.
    if (path != chosen && wxFileName::Exists(path)) {
        const wxString question = wxString::Format(
            wxGetTranslation("A file named \"%s\" already exists.\nDo you want to replace it?"),
            wxFileName(path).GetFullName());
        wxMessageDialog ask(parent_, question, wxGetTranslation("Confirm"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
        if (ask.ShowModal() != wxID_YES) return std::nullopt;
    }
    return path;
}

std::optional<wxString> ToolkitFileDialogs::AskOpenPath() {
    if (!OpenDialog) OpenDialog = MakeDialog(parent_, N_("Load configuration"), wxFD_OPEN);
    OpenDialog->SetDirectory(CurrentFolder());
    if (OpenDialog->ShowModal() != wxID_OK) return std::nullopt;
    const wxString path = OpenDialog->GetPath();
    folder_ = wxFileName(path).GetPath();
    return path;
}

const wxString& ToolkitFileDialogs::CurrentFolder() {
    // Without a folder GTK's chooser opens on its "Recent" list, where
    // configuration files saved a moment ago may not be.
    if (folder_.empty()) folder_ = wxGetCwd();
    return folder_;
}

}  // namespace velkor
