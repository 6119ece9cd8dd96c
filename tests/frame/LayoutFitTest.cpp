// The window as Windows lays it out, with Windows' fonts, at whatever scale
// it was started with (the display's DPI): every control inside its parent
// and its box, none over another, and no text wider than its control.  Run
// at 100 %, and again at 150 % and 200 %.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

#include "FrameFixture.h"

namespace velkor::test {
namespace {

std::string Describe(const wxWindow* control) {
    std::string label = control->GetLabel().utf8_string();
    if (auto* choice = wxDynamicCast(control, wxChoice); choice && choice->GetCount() > 0)
        label = choice->GetString(0).utf8_string() + "...";
    return control->GetName().utf8_string() + " " + std::to_string(control->GetId()) + " \"" + label + "\"";
}

// The controls the window places itself: the notebook places its pages,
// the frame its status bar, and dialogs are windows of their own.
std::vector<wxWindow*> PlacedChildren(wxWindow* parent) {
    std::vector<wxWindow*> children;
    for (wxWindow* child : parent->GetChildren())
        if (!child->IsTopLevel() && !wxDynamicCast(child, wxStatusBar)) children.push_back(child);
    return children;
}

bool ShowsText(const wxWindow* control) {
    if (wxDynamicCast(control, wxChoice)) return true;
    const bool labelled = wxDynamicCast(control, wxButton) || (wxDynamicCast(control, wxStaticText) && !control->HasFlag(wxST_ELLIPSIZE_END));
    return labelled && !control->GetLabel().empty();
}

// The width a control's whole text needs.  A choice's best size is that of
// its longest item and its arrow; a button's is at least the system's
// standard button, whatever its text, so its text is measured instead,
// with a little room for its edges.
int NeededWidth(wxWindow* control) {
    constexpr int kButtonEdges = 6;
    if (wxDynamicCast(control, wxButton)) return control->GetTextExtent(control->GetLabel()).x + control->FromDIP(kButtonEdges);
    return control->GetBestSize().x;
}

void ExpectLaidOutWhole(wxWindow* parent) {
    const std::vector<wxWindow*> children = PlacedChildren(parent);
    const bool pages = wxDynamicCast(parent, wxNotebook) != nullptr;
    const wxRect inside(parent->GetClientSize());
    std::vector<const wxWindow*> boxes;
    for (wxWindow* child : children)
        if (wxDynamicCast(child, wxStaticBox)) boxes.push_back(child);
    for (std::size_t i = 0; i < children.size(); ++i) {
        wxWindow* child = children[i];
        const wxRect rect = child->GetRect();
        if (!pages) {
            EXPECT_TRUE(inside.Contains(rect)) << Describe(child) << " sticks out of " << Describe(parent);
        }
        if (!pages && !wxDynamicCast(child, wxStaticBox)) {
            // A control that reaches into a box lies wholly in it.
            for (const wxWindow* box : boxes) {
                if (box->GetRect().Intersects(rect)) {
                    EXPECT_TRUE(box->GetRect().Contains(rect)) << Describe(child) << " crosses the edge of " << Describe(box);
                }
            }
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                if (!wxDynamicCast(children[j], wxStaticBox)) {
                    EXPECT_FALSE(children[j]->GetRect().Intersects(rect)) << Describe(child) << " overlaps " << Describe(children[j]);
                }
            }
        }
        if (ShowsText(child)) {
            EXPECT_LE(NeededWidth(child), rect.width) << Describe(child) << " cuts its text";
        }
        ExpectLaidOutWhole(child);
    }
}

TEST_F(FrameTest, EveryControlLiesWholeInItsBoxWithNothingOverlappingOrCut) {
    PlugBoard(0, "VK0001A7");
    Start();
    frame->BuildAllPages();
    ExpectLaidOutWhole(frame);
}

}  // namespace
}  // namespace velkor::test
