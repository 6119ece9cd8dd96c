// The notebook pages that are not shown at start are built after it, a few
// controls at a time in turns of the event loop, or at once when they are
// first shown or something needs their controls.  A control built late
// takes its look from its page as it is built (the window's looks are data),
// so a page built late looks as it would have had it been built with the
// window.
//
// Controls are named by their window ID.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "frame/layout/WindowLayout.h"

class wxBookCtrlEvent;
class wxIdleEvent;
class wxWindow;

namespace velkor {

class LazyPages {
public:
    struct Builders {
        // The window a layout row's parent names; nullptr while it is not built.
        std::function<wxWindow*(layout::Parent)> parentWindow;
        // Makes the control of one layout row.
        std::function<wxWindow*(const layout::Control&)> buildControl;
        // Runs once, in the first turn of the event loop after the start.
        std::function<void()> afterStart;
    };

    explicit LazyPages(Builders builders);

    // The controls of the first page and of everything outside the notebook;
    // from then on a page is built as the notebook is about to show it.
    void BuildShownControls();

    void BuildPage(wxWindow* page);
    void BuildAllPages();
    // The control, built first if its page was not yet.
    wxWindow* Control(int id);

    // Tests of the late building switch the building in idle time off.
    void BuildWhenIdle(bool build) { buildWhenIdle_ = build; }
    // Bound to the frame's idle events from the start on.
    void OnIdle(wxIdleEvent& event);

private:
    void BuildControlOnce(std::size_t index);  // index in layout::Controls()
    bool OnHiddenPage(const layout::Control& control) const;
    void OnPageChanging(wxBookCtrlEvent& event);

    Builders builders_;
    std::vector<bool> begun_;       // by table index: its building has begun
    std::vector<wxWindow*> built_;  // by table index; nullptr: not built yet
    std::size_t nextIdleBuild_ = 0;  // the table index the idle building looks at next
    bool buildWhenIdle_ = true;
    bool startedIdle_ = false;  // the first idle event, which ends the start, has come
    bool afterStartDone_ = false;
};

}  // namespace velkor
