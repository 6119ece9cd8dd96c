#include "frame/TabOrder.h"

#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace velkor {

void OrderTabsAsOnScreen(wxWindow* parent) {
    std::vector<wxWindow*> controls;
    for (wxWindow* child : parent->GetChildren())
        if (child->AcceptsFocus() && !child->IsTopLevel()) controls.push_back(child);  // disabled ones too
    std::stable_sort(controls.begin(), controls.end(),
                     [](const wxWindow* a, const wxWindow* b) { return a->GetPosition().y < b->GetPosition().y; });
    // Controls of one row sit a pixel or two apart in height: a control
    // whose middle lies within the row's first control belongs to that row.
    std::vector<wxWindow*> ordered;
    for (auto rowStart = controls.begin(); rowStart != controls.end();) {
        const wxRect first = (*rowStart)->GetRect();
        const auto rowEnd = std::find_if(rowStart, controls.end(), [&first](const wxWindow* w) {
            const wxRect r = w->GetRect();
            return r.y + r.height / 2 > first.GetBottom();
        });
        std::vector<wxWindow*> row(rowStart, rowEnd);
        std::stable_sort(row.begin(), row.end(), [](const wxWindow* a, const wxWindow* b) { return a->GetPosition().x < b->GetPosition().x; });
        ordered.insert(ordered.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    for (std::size_t i = 1; i < ordered.size(); ++i) ordered[i]->MoveAfterInTabOrder(ordered[i - 1]);
}

}  // namespace velkor
