// Windows: velkor is a GUI program, which the system starts without a
// console, so WinMain answers the command line itself: on the outputs the
// caller gave it (a pipe, a file), else on the console of the command prompt
// it was started from.  A command prompt does not wait for a GUI program, so
// there the answer follows the prompt it has already shown.
#include <windows.h>
#include <shellapi.h>
#include <wx/app.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "file/WideText.h"

namespace {

std::wstring ToWide(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

// The command line as Unicode, not in the ANSI code page WinMain is given.
std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide && i < count; ++i) arguments.push_back(velkor::WideToUtf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// One of the outputs the caller gave, else the caller's console, if it has one.
HANDLE Output(DWORD which) {
    const HANDLE given = ::GetStdHandle(which);
    if (Usable(given)) return given;
    static const HANDLE console =
        ::AttachConsole(ATTACH_PARENT_PROCESS)
            ? ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr)
            : INVALID_HANDLE_VALUE;
    return console;
}

// A console takes UTF-16, so that every name shows as typed; a pipe or a
// file takes the UTF-8 bytes, as velkor-cli writes them.
bool Write(DWORD which, const std::string& text) {
    if (text.empty()) return true;
    const HANDLE handle = Output(which);
    if (!Usable(handle)) return false;
    DWORD mode = 0, written = 0;
    if (::GetConsoleMode(handle, &mode)) {
        const std::wstring wide = ToWide(text);
        return ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) && written == wide.size();
    }
    return ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

}  // namespace

extern "C" int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    wxDISABLE_DEBUG_SUPPORT();
    if (const auto answer = velkor::AnswerCommandLine(Arguments())) {
        const bool arrived = Write(STD_OUTPUT_HANDLE, answer->standardOutput);
        Write(STD_ERROR_HANDLE, answer->standardError);
        // A version or a help that never arrived is no answer.
        return arrived || answer->exitCode != 0 ? answer->exitCode : 1;
    }
    return wxEntry(instance, previous, commandLine, show);
}
