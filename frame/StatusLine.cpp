#include "frame/StatusLine.h"

#include <wx/statusbr.h>

#include "frame/Accessibility.h"

namespace velkor {

void StatusLine::Show(const wxString& text, std::optional<TimingField> about) {
    text_ = text;
    about_ = about;
    bar_->SetStatusText(text, 0);
    AnnounceStatus(bar_, text);
}

}  // namespace velkor
