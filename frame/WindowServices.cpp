#include "frame/WindowServices.h"

namespace velkor {
namespace {

class ClosedFileDialogs final : public FileDialogs {
public:
    std::optional<wxString> AskSavePath(const wxString&) override { return std::nullopt; }
    std::optional<wxString> AskOpenPath() override { return std::nullopt; }
};

class ClosedSheetOutput final : public SheetOutput {
public:
    bool Print(const std::function<wxPrintout*()>&) override { return true; }
    std::optional<SheetExport> AskExportPath(const wxString&) override { return std::nullopt; }
};

}  // namespace

WindowServices::WindowServices(const FrameServices& given, wxWindow* window)
    : dialogs_(given.fileDialogs),
      questions_(given.questions),
      backups_(given.backups),
      slotQuestions_(given.slotQuestions ? given.slotQuestions : &toolkitSlotQuestions_),
      sheetOutput_(given.sheetOutput) {
    if (!sheetOutput_) {
        ownSheetOutput_ = std::make_unique<ToolkitSheetOutput>(window);
        sheetOutput_ = ownSheetOutput_.get();
    }
    if (!dialogs_) {
        ownDialogs_ = std::make_unique<ToolkitFileDialogs>(window);
        dialogs_ = ownDialogs_.get();
    }
    if (!questions_) {
        ownQuestions_ = std::make_unique<ToolkitQuestions>(window);
        questions_ = ownQuestions_.get();
    }
    if (!backups_) {
        ownBackups_ = std::make_unique<BackupStore>(BackupStore::DefaultFolder());
        backups_ = ownBackups_.get();
    }
}

WindowServices::~WindowServices() = default;

void WindowServices::CloseDialogs() {
    static ClosedFileDialogs closedDialogs;
    dialogs_ = &closedDialogs;
    ownDialogs_.reset();  // the file dialogs are top-level windows of their own
    static ClosedSheetOutput closedSheetOutput;
    sheetOutput_ = &closedSheetOutput;
    ownSheetOutput_.reset();
}

}  // namespace velkor
