// Print… and Export sheet…: what the window shows, unwritten changes
// included, as a sheet in the window's language.
#include <wx/cmndata.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include "file/AtomicFile.h"
#include "file/SerialFileName.h"
#include "frame/KeyStroke.h"
#include "frame/LayoutInUse.h"
#include "frame/SheetPrintout.h"
#include "frame/TypedHere.h"
#include "frame/UserLanguage.h"
#include "frame/VelkorFrm.h"
#include "sheet/CsvSheet.h"
#include "sheet/HtmlSheet.h"
#include "sheet/LabelStrip.h"
#include "sheet/Paper.h"

namespace velkor {
namespace {

// The language the window's catalogue speaks, as a document names it.
std::string WindowLanguage() {
    wxTranslations* translations = wxTranslations::Get();
    const wxString language = translations ? translations->GetBestTranslation(kCatalogueDomain) : wxString();
    return language.empty() ? "en" : language.BeforeFirst('_').Lower().utf8_string();
}

// The paper of the user's locale, for the exported sheet and labels: Letter
// where the system's print settings say so, else A4.
sheet::Paper PaperOfLocale() {
    const wxPrintData data;
    return data.GetPaperId() == wxPAPER_LETTER ? sheet::kLetter : sheet::kA4;
}

}  // namespace

sheet::Sheet VelkorFrm::MakeSheet() const {
    sheet::SheetWords words;
    words.translate = [](const char* text) { return wxGetTranslation(wxString::FromUTF8(text)).utf8_string(); };
    const Words& looks = words_.Get();
    words.strokeLabel = [&looks](const ConfigImage& image, int slot) {
        const std::string label = GetKeyInfo(image, slot - 1, looks);
        const auto first = label.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : label.substr(first);
    };
    words.typedHere = [](std::uint8_t usage, std::uint8_t modifiers) { return TypedHere(usage, modifiers).utf8_string(); };
    if (const auto layout = LayoutInUse()) words.layoutName = layout->Name();
    words.language = WindowLanguage();

    sheet::SheetSource source;
    const ImageOrigin& origin = edits_.Origin();
    if (origin.kind == ImageOrigin::Kind::Board) source.serial = link_.SelectedSerialNumber();
    if (origin.kind == ImageOrigin::Kind::File) source.file = origin.name;
    source.date = wxDateTime::Now().FormatISODate().utf8_string();
    return sheet::MakeSheet(Shown(), source, words);
}

void VelkorFrm::PrintSheetClick(wxCommandEvent&) {
    if (RefusedForTiming(false)) return;
    const sheet::Sheet made = MakeSheet();
    if (!services_.Sheets().Print([made] { return new SheetPrintout(made); })) {
        SetStatus(_(" Can't print: no printing is set up on this computer"));
        return;
    }
    SetStatus(_(" Sheet sent to printing"));
}

void VelkorFrm::ExportSheetClick(wxCommandEvent&) {
    if (RefusedForTiming(false)) return;
    const wxString proposed = wxFileName(wxString::FromUTF8(FileNameForSerial(link_.SelectedSerialNumber()))).GetName();
    const auto chosen = services_.Sheets().AskExportPath(proposed);
    if (!chosen) {
        SetStatus(_(" Export aborted"));
        return;
    }
    const sheet::Paper paper = PaperOfLocale();
    std::string text;
    switch (chosen->format) {
        case SheetFormat::Html: text = sheet::HtmlSheet(MakeSheet(), paper); break;
        case SheetFormat::Svg: text = sheet::LabelStrip(MakeSheet(), sheet::LabelSize{}, paper); break;
        case SheetFormat::Csv: text = sheet::CsvSheet(Shown()); break;
    }
    if (const SaveResult saved = WriteFileAtomically(chosen->path.utf8_string(), text); !saved) {
        SetStatus(_(" Can't save file") + " " + chosen->path + " (" + wxString::FromUTF8(saved.reason) + ")");
        return;
    }
    SetStatus(_(" Sheet exported"));
}

}  // namespace velkor
