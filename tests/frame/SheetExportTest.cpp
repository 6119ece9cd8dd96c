// Export sheet…: what the window shows, unwritten names and notes included,
// exported through a scripted file dialog.

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/print.h>  // first: the SVG header asks what it sets up
#include <wx/dcsvg.h>

#include "FrameFixture.h"
#include "TestFolder.h"
#include "frame/SheetOutput.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

#if wxUSE_SVG
// The printout's pages drawn into one SVG file each, through the print
// framework as a printer's DC would take them, but without the system's
// dialog (GTK's, on a machine without a print server, waits for one).
bool PrintToSvgPages(wxPrintout& printout, const std::string& folder, int& pages) {
    constexpr int kWidth = 2100, kHeight = 2970;  // A4 in tenths of a millimetre, at 254 dots an inch
    bool printed = true;
    pages = 0;
    for (int page = 1;; ++page) {
        wxSVGFileDC dc(wxString::FromUTF8(folder + "/page" + std::to_string(page) + ".svg"), kWidth, kHeight, 254);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(254, 254);
        printout.SetPageSizePixels(kWidth, kHeight);
        printout.SetPageSizeMM(210, 297);
        printout.SetPaperRectPixels(wxRect(0, 0, kWidth, kHeight));
        if (page == 1) printout.OnPreparePrinting();
        int first = 0, last = 0, from = 0, to = 0;
        printout.GetPageInfo(&first, &last, &from, &to);
        if (page > last || !printout.HasPage(page)) break;
        printed = printout.OnPrintPage(page) && printed;
        ++pages;
    }
    printout.SetDC(nullptr);
    return printed && pages > 0;
}
#endif

// Answers Export sheet…'s file dialog from a queue, and prints into SVG
// pages in a folder.
class FileSheetOutput : public SheetOutput {
public:
    bool Print(const std::function<wxPrintout*()>& makePrintout) override {
#if wxUSE_SVG
        if (printFolder.empty()) return false;
        std::unique_ptr<wxPrintout> printout(makePrintout());
        return PrintToSvgPages(*printout, printFolder, pagesPrinted);
#else
        (void)makePrintout;
        return false;
#endif
    }
    std::string printFolder;
    int pagesPrinted = 0;
    std::optional<SheetExport> AskExportPath(const wxString& proposed) override {
        proposedNames.push_back(proposed);
        if (exports.empty()) return std::nullopt;
        SheetExport next = exports.front();
        exports.pop_front();
        return next;
    }

    std::deque<SheetExport> exports;
    std::vector<wxString> proposedNames;
};

class SheetExportTest : public FrameTest {
protected:
    VelkorFrm& StartWithSheets() {
        FrameServices services{platform, &dialogs, &questions, &backups, &slotQuestions, std::chrono::milliseconds(100)};
        services.sheetOutput = &sheets;
        frame = new VelkorFrm(services, nullptr);
        frame->Show();
        Activate();
        return *frame;
    }
    // A Dual Encoder on module 1 and a pushbutton on switch 17, named and
    // noted in the window only: nothing of it is saved or written.
    void NameAndNote() {
        frame->Image().Configuration[ModuleFunctionOffset(1)] = 2;
        frame->Image().Configuration[SwitchFunctionOffset(17)] = 16;
        frame->Image().UsageID[0] = 0x3A;  // F1
        frame->UpdateButtons();
        frame->Notes().title = "Radio stack \u00B1";
        frame->Notes().inputNames[ModuleInputIndex(1)] = "COM1 knob";
        frame->Notes().inputNames[SwitchInputIndex(17)] = "Gear";
        frame->Notes().slotNotes[0] = "COM1 MHz up";
        frame->Notes().slotNotes[32] = "Gear down, Gr\u00F6\u00DFe";
    }

    TestFolder folder;
    FileSheetOutput sheets;
};

TEST_F(SheetExportTest, ExportSheetWritesTheChosenFormAndSaysSo) {
    StartWithSheets();
    NameAndNote();
    sheets.exports = {{wxString::FromUTF8(folder.Path("s.csv")), SheetFormat::Csv},
                      {wxString::FromUTF8(folder.Path("gone/s.html")), SheetFormat::Html}};
    Click(Button(ids::ExportSheet));
    EXPECT_EQ(Status(), " Sheet exported");
    const std::string csv = ReadWholeFile(folder.Path("s.csv"));
    EXPECT_NE(csv.find("Switch 17,Gear,On,33,,0,,\"Gear down, Gr\u00F6\u00DFe\"\r\n"), std::string::npos) << csv;
    Click(Button(ids::ExportSheet));
    EXPECT_TRUE(Status().StartsWith(" Can't save file " + wxString::FromUTF8(folder.Path("gone/s.html")) + " (")) << Status();
    Click(Button(ids::ExportSheet));
    EXPECT_EQ(Status(), " Export aborted");
    EXPECT_EQ(sheets.proposedNames.size(), 3u);
    EXPECT_TRUE(frame->HasUnwrittenChanges()) << "an export is no save";
}

#if wxUSE_SVG
// Print… prints what the window shows, unwritten names and notes included.
// (The Windows libraries are built without the SVG device context.)
TEST_F(SheetExportTest, PrintPrintsWhatTheWindowShows) {
    StartWithSheets();
    NameAndNote();
    sheets.printFolder = folder.Path("");
    Click(Button(ids::PrintSheet));
    ASSERT_EQ(sheets.pagesPrinted, 1) << "the few inputs of this configuration fit one page";
    const std::string printed = ReadWholeFile(folder.Path("page1.svg"));
    for (const char* wanted : {"Radio stack \u00B1", "COM1 knob", "COM1 MHz up", "Gear down, Gr\u00F6\u00DFe", "F1"})
        EXPECT_NE(printed.find(wanted), std::string::npos) << wanted;
    if (const char* keep = std::getenv("VELKOR_KEEP_PRINT")) std::filesystem::copy_file(folder.Path("page1.svg"), keep);
}
#endif

}  // namespace
}  // namespace velkor::test
