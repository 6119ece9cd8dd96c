// Runs the window's tests inside a live toolkit.  A failed wx assertion
// becomes a test failure instead of a modal dialog that would hang the run.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "frame/CompactStyle.h"

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion in " << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp);  // without an application object the first frame aborts
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    velkor::ApplyCompactStyle();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
