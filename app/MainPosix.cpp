// POSIX: main() answers the command line itself before wxWidgets starts
// GTK, which without a display would only fail.
#include <wx/app.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    wxDISABLE_DEBUG_SUPPORT();
    if (const auto answer = velkor::AnswerCommandLine(std::vector<std::string>(argv, argv + argc))) {
        std::fputs(answer->standardOutput.c_str(), stdout);
        std::fputs(answer->standardError.c_str(), stderr);
        // A version or a help that never arrived (a full disk, a closed pipe) is no answer.
        const bool arrived = std::fflush(stdout) == 0 && !std::ferror(stdout);
        return arrived || answer->exitCode != 0 ? answer->exitCode : 1;
    }
    return wxEntry(argc, argv);
}
