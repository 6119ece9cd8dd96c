#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <atomic>
#include <cstdio>

#include "cli/Console.h"
#include "file/WideText.h"

namespace velkor::cli {
namespace {

// 0 until the first interruption, then the exit code it asks for.
std::atomic<int> gInterruptExitCode{0};

// Runs on a thread of its own.  Closing the console window (the terminal
// closed, as SIGHUP) ends the process as soon as a handler returns, or some
// seconds after the window closed when none does: held here, the handler
// gives the board in hand those seconds to be finished, and the program ends
// itself once it is (exit ends this thread too).  Logging off and shutting
// down are left to the system.
BOOL WINAPI NoteInterrupt(DWORD event) {
    int exitCode = 0;
    switch (event) {
        case CTRL_C_EVENT: exitCode = 128 + 2; break;       // as SIGINT
        case CTRL_BREAK_EVENT: exitCode = 128 + 15; break;  // as SIGTERM
        case CTRL_CLOSE_EVENT: exitCode = 128 + 1; break;   // as SIGHUP
        default: return FALSE;
    }
    int none = 0;
    gInterruptExitCode.compare_exchange_strong(none, exitCode);
    if (event == CTRL_CLOSE_EVENT) ::Sleep(INFINITE);
    return TRUE;
}

// Set by an interruption while watching for boards.
HANDLE gInterruptEvent = nullptr;

// The thread that watches, for an interruption to cut short a write of its
// that blocks on a reader who reads no more.
HANDLE gWatchingThread = nullptr;

bool InterruptCame() { return gInterruptEvent && ::WaitForSingleObject(gInterruptEvent, 0) == WAIT_OBJECT_0; }

// A closed console window needs no handling here: nothing is left half done,
// and the system ends the process.
BOOL WINAPI StopWaiting(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    ::SetEvent(gInterruptEvent);
    if (gWatchingThread) ::CancelSynchronousIo(gWatchingThread);
    return TRUE;
}

}  // namespace

void StopWaitingOnInterrupts() {
    gInterruptEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!gInterruptEvent) return;
    const HANDLE process = ::GetCurrentProcess();
    if (!::DuplicateHandle(process, ::GetCurrentThread(), process, &gWatchingThread, 0, FALSE, DUPLICATE_SAME_ACCESS))
        gWatchingThread = nullptr;
    ::SetConsoleCtrlHandler(StopWaiting, TRUE);
}

// The watcher's news comes as window messages of this thread (or, for the
// simulator's folder, by looking again): wait for either, or the interruption.
WatchWait WaitForWatcher(BoardWatcher& watcher) {
    const DWORD timeout = watcher.HowToWake() == BoardWatcher::WakeUp::Poll
                              ? static_cast<DWORD>(kWatchPollInterval.count()) : INFINITE;
    const DWORD count = gInterruptEvent ? 1 : 0;
    const DWORD woke = ::MsgWaitForMultipleObjects(count, &gInterruptEvent, FALSE, timeout, QS_ALLINPUT);
    if (woke == WAIT_FAILED) return WatchWait::Failed;
    if (count == 1 && woke == WAIT_OBJECT_0) return WatchWait::Interrupted;
    return WatchWait::Ready;
}

// The interruption sets the event before it cancels the write it may cut short.
WatchWrite WriteWhileWatching(const std::string& text) {
    if (InterruptCame()) return WatchWrite::Interrupted;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return WatchWrite::Written;
    return InterruptCame() ? WatchWrite::Interrupted : WatchWrite::Failed;
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(WideToUtf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

void UseBinaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

// A process started with Ctrl+C ignored calls no handler for it.
void DeferInterrupts() { ::SetConsoleCtrlHandler(NoteInterrupt, TRUE); }

int InterruptExitCode() { return gInterruptExitCode.load(); }

}  // namespace velkor::cli
