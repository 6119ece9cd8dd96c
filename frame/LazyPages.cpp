#include "frame/LazyPages.h"

#include <wx/app.h>
#include <wx/notebook.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <utility>

#include "frame/TabOrder.h"
#include "frame/pages/NamesPage.h"
#include "frame/pages/TestPage.h"

namespace velkor {
namespace {

// Short enough that a key press or a click waiting behind one slice of
// building is answered within the same frame.
constexpr std::chrono::milliseconds kIdleBuildSlice{4};

// The layout row of a window ID.
std::optional<std::size_t> RowOf(int id) {
    static const std::map<int, std::size_t> rows = [] {
        std::map<int, std::size_t> byId;
        const std::vector<layout::Control>& controls = layout::Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) byId.emplace(controls[i].id, i);
        return byId;
    }();
    const auto row = rows.find(id);
    return row == rows.end() ? std::nullopt : std::optional<std::size_t>(row->second);
}

// The Names page and the key tester's page build their own controls, which
// the table does not list.
void BuildOwnControls(wxWindow* page) {
    if (auto* tester = dynamic_cast<TestPage*>(page)) tester->BuildControls();
    if (auto* names = dynamic_cast<NamesPage*>(page)) names->BuildControls();
}

}  // namespace

LazyPages::LazyPages(Builders builders)
    : builders_(std::move(builders)), begun_(layout::Controls().size(), false), built_(layout::Controls().size(), nullptr) {}

void LazyPages::BuildShownControls() {
    const std::vector<layout::Control>& controls = layout::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (!OnHiddenPage(controls[i])) BuildControlOnce(i);
    builders_.parentWindow(layout::Parent::Notebook)->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &LazyPages::OnPageChanging, this);
}

void LazyPages::OnPageChanging(wxBookCtrlEvent& event) {
    event.Skip();
    // Built before the switch, the page appears complete in its first frame.
    const int page = event.GetSelection();
    auto* notebook = dynamic_cast<wxNotebook*>(builders_.parentWindow(layout::Parent::Notebook));
    if (page != wxNOT_FOUND) BuildPage(notebook->GetPage(static_cast<std::size_t>(page)));
}

bool LazyPages::OnHiddenPage(const layout::Control& c) const {
    const auto* notebook = dynamic_cast<wxNotebook*>(builders_.parentWindow(layout::Parent::Notebook));
    const wxWindow* parent = builders_.parentWindow(c.parent);
    return notebook && parent && parent->GetParent() == notebook && parent != notebook->GetPage(0);
}

void LazyPages::BuildControlOnce(std::size_t index) {
    // Marked first: what making a control sets off must not make it again.
    if (begun_[index]) return;
    begun_[index] = true;
    const std::vector<layout::Control>& controls = layout::Controls();
    const layout::Control& c = controls[index];
    built_[index] = builders_.buildControl(c);
    // Controls are built in the table's order, however they are built: with
    // the last of a parent's built, the parent is complete and its Tab order
    // can follow the screen.  (The notebook orders its pages itself.)
    const auto sameParent = [&c](const layout::Control& other) { return other.parent == c.parent; };
    if (c.parent != layout::Parent::Notebook &&
        std::none_of(controls.begin() + static_cast<std::ptrdiff_t>(index) + 1, controls.end(), sameParent))
        OrderTabsAsOnScreen(builders_.parentWindow(c.parent));
}

void LazyPages::BuildPage(wxWindow* page) {
    // In the table's order, whatever was built while idle before: a page's
    // controls are then created, stacked and tabbed through in one order.
    const std::vector<layout::Control>& controls = layout::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (builders_.parentWindow(controls[i].parent) == page) BuildControlOnce(i);
    BuildOwnControls(page);
}

void LazyPages::BuildAllPages() {
    auto* notebook = dynamic_cast<wxNotebook*>(builders_.parentWindow(layout::Parent::Notebook));
    for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) BuildPage(notebook->GetPage(page));
}

wxWindow* LazyPages::Control(int id) {
    const auto row = RowOf(id);
    if (!row) return nullptr;
    const layout::Control& c = layout::Controls()[*row];
    if (!built_[*row] && OnHiddenPage(c)) BuildPage(builders_.parentWindow(c.parent));
    return built_[*row];
}

void LazyPages::OnIdle(wxIdleEvent& event) {
    event.Skip();
    wxWindow* frame = builders_.parentWindow(layout::Parent::Frame);
    if (frame->IsBeingDeleted()) return;
    // The first idle event ends the window's start: it has shown itself and
    // read its board.  What follows is asked for as a turn of the event loop
    // of its own: more idle time asked for now would be given at once,
    // before the loop has drawn the window or looked at any input.
    if (!startedIdle_) {
        startedIdle_ = true;
        wxWakeUpIdle();
        return;
    }
    if (!afterStartDone_) {
        afterStartDone_ = true;
        if (builders_.afterStart) builders_.afterStart();
    }
    if (!buildWhenIdle_) return;
    const std::size_t count = begun_.size();
    const auto until = std::chrono::steady_clock::now() + kIdleBuildSlice;
    while (nextIdleBuild_ < count && std::chrono::steady_clock::now() < until) BuildControlOnce(nextIdleBuild_++);
    if (nextIdleBuild_ < count) {
        event.RequestMore();
        return;
    }
    // Last, the controls that the Names page and the key tester build themselves.
    BuildOwnControls(builders_.parentWindow(layout::Parent::NamesPage));
    BuildOwnControls(builders_.parentWindow(layout::Parent::TestPage));
    frame->Unbind(wxEVT_IDLE, &LazyPages::OnIdle, this);
}

}  // namespace velkor
