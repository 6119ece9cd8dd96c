#include "frame/SheetOutput.h"

#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/print.h>

#include "model/Translatable.h"

namespace velkor {
namespace {

struct FormatEntry {
    SheetFormat format;
    const char* description;
    const char* extension;
};
constexpr FormatEntry kFormats[] = {
    {SheetFormat::Html, N_("Sheet to print (*.html)"), ".html"},
    {SheetFormat::Svg, N_("Labels for the panel (*.svg)"), ".svg"},
    {SheetFormat::Csv, N_("Rows for a spreadsheet (*.csv)"), ".csv"},
};

}  // namespace

const char* ExtensionOf(SheetFormat format) {
    for (const FormatEntry& entry : kFormats)
        if (entry.format == format) return entry.extension;
    return "";
}

ToolkitSheetOutput::~ToolkitSheetOutput() {
    if (dialog_) dialog_->Destroy();
}

bool ToolkitSheetOutput::Print(const std::function<wxPrintout*()>& makePrintout) {
    // The system's own paper and printer to begin with: A4 or Letter as the user's locale has it.
    wxPrintDialogData data;
    auto* preview = new wxPrintPreview(makePrintout(), makePrintout(), &data);
    if (!preview->IsOk()) {
        delete preview;
        return false;
    }
    auto* frame = new wxPreviewFrame(preview, parent_, wxGetTranslation(N_("Print preview")), wxDefaultPosition,
                                     wxSize(parent_->FromDIP(720), parent_->FromDIP(820)));
    frame->Initialize();
    frame->Centre(wxBOTH);
    frame->Show();
    return true;
}

std::optional<SheetExport> ToolkitSheetOutput::AskExportPath(const wxString& proposedName) {
    if (!dialog_) {
        wxString types;
        for (const FormatEntry& entry : kFormats) {
            if (!types.empty()) types += "|";
            types += wxGetTranslation(entry.description) + "|*" + entry.extension;
        }
        dialog_ = new wxFileDialog(parent_, wxGetTranslation(N_("Export sheet")), wxGetCwd(), wxEmptyString, types,
                                   wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    }
    dialog_->SetFilename(proposedName + kFormats[dialog_->GetFilterIndex()].extension);
    if (dialog_->ShowModal() != wxID_OK) return std::nullopt;
    const FormatEntry& chosen = kFormats[dialog_->GetFilterIndex()];
    wxFileName file(dialog_->GetPath());
    dialog_->SetDirectory(file.GetPath());
    // A name typed without the form's extension gets it; the dialog asked
    // about the name as typed, so the one written is asked about here.
    if (("." + file.GetExt()).Lower() != chosen.extension) {
        file.SetFullName(file.GetFullName() + chosen.extension);
        if (file.Exists()) {
            const wxString question = wxString::Format(
                wxGetTranslation("A file named \"%s\" already exists.\nDo you want to replace it?"), file.GetFullName());
            wxMessageDialog ask(parent_, question, wxGetTranslation("Confirm"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
            if (ask.ShowModal() != wxID_YES) return std::nullopt;
        }
    }
    return SheetExport{file.GetFullPath(), chosen.format};
}

}  // namespace velkor
