// What the window needs from the outside world: the boards' platform, the
// file dialogs, the questions it asks, the backups.  Tests pass simulated
// ones; what they leave out, the toolkit's own serve.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "device/BoardLock.h"
#include "device/BoardWatcher.h"
#include "device/HidPlatform.h"
#include "file/BackupStore.h"
#include "frame/FileDialogs.h"
#include "frame/Questions.h"
#include "frame/SheetOutput.h"
#include "frame/SlotQuestions.h"

class wxWindow;

namespace velkor {

struct FrameServices {
    HidPlatform& platform;
    FileDialogs* fileDialogs = nullptr;  // nothing: the toolkit's own dialogs
    Questions* questions = nullptr;      // nothing: the toolkit's message boxes
    const BackupStore* backups = nullptr;  // nothing: the user's backup folder
    SlotQuestions* slotQuestions = nullptr;  // nothing: the toolkit's menu and dialog
    // How long a read or write waits for a board another velkor is using.
    std::chrono::milliseconds boardLockWait = kBoardLockWait;
    // Makes the watcher that tells the window of boards plugged in or pulled
    // out; nothing: the window lists boards at start and on Refresh only.
    std::function<std::unique_ptr<BoardWatcher>(BoardWatcher::Changed)> boardWatcher = nullptr;
    SheetOutput* sheetOutput = nullptr;  // nothing: the toolkit's print preview and file dialog
};

// The services one window uses: those given, else the toolkit's own, whose
// dialogs and message boxes belong to that window.
class WindowServices {
public:
    WindowServices(const FrameServices& given, wxWindow* window);
    ~WindowServices();
    WindowServices(const WindowServices&) = delete;
    WindowServices& operator=(const WindowServices&) = delete;

    FileDialogs& Dialogs() const { return *dialogs_; }
    Questions& Ask() const { return *questions_; }
    const BackupStore& Backups() const { return *backups_; }
    SlotQuestions& SlotAsk() const { return *slotQuestions_; }
    SheetOutput& Sheets() const { return *sheetOutput_; }

    // The closing window lives until the next idle time, and input typed
    // ahead of the close still reaches it; its file commands then find the
    // dialogs cancelled rather than destroyed.
    void CloseDialogs();

private:
    FileDialogs* dialogs_;
    std::unique_ptr<FileDialogs> ownDialogs_;
    Questions* questions_;
    std::unique_ptr<Questions> ownQuestions_;
    const BackupStore* backups_;
    std::unique_ptr<BackupStore> ownBackups_;
    SlotQuestions* slotQuestions_;
    SheetOutput* sheetOutput_;
    std::unique_ptr<SheetOutput> ownSheetOutput_;
    ToolkitSlotQuestions toolkitSlotQuestions_;
};

}  // namespace velkor
