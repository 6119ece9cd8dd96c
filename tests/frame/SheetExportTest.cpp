// Export sheet…: what the window shows, unwritten names and notes included,
// exported through a scripted file dialog.

#include <deque>
#include <memory>
#include <string>

#include "FrameFixture.h"
#include "TestFolder.h"
#include "frame/SheetOutput.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

// Answers Export sheet…'s file dialog from a queue; printing is not
// driven from here (see the report: GTK's file printer is not reached
// without its dialog on a machine with no CUPS server).
class FileSheetOutput : public SheetOutput {
public:
    bool Print(const std::function<wxPrintout*()>&) override { return false; }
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

}  // namespace
}  // namespace velkor::test
