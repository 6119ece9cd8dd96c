// The key tester's page: which key strokes it takes.
#include <wx/notebook.h>

#include "frame/KeyStroke.h"
#include "frame/TestPage.h"
#include "frame/VelkorFrm.h"

namespace velkor {

bool VelkorFrm::TestPageTakes(const wxKeyEvent& event) {
    // A key that reaches the char hook was typed into this window, so the
    // window is the active one.  Every key is the page's, Space, Enter, Tab
    // and Escape included: the board may send any of them.
    if (!testPage_ || Notebook->GetCurrentPage() != testPage_) return false;
    const DecodedKeyStroke stroke = DecodeKeyStroke(event);
    if (!stroke.modifierAlone) testPage_->Take(image_, stroke);
    return true;
}

}  // namespace velkor
