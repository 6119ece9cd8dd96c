// The notebook pages that are not shown at start are built after it, a few
// controls at a time in turns of the event loop, or at once when they are
// first shown or something needs their controls.  Until a control is built,
// what the window sets on it is kept, and it shows that from the moment it
// is built, so that a page built late looks as it would have had it been
// built with the window.
//
// Controls are named by their window ID; the setters find the control
// themselves, built or not.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "frame/WindowLayout.h"

class wxIdleEvent;
class wxWindow;

namespace velkor {

class LazyPages {
public:
    struct Builders {
        // The window a layout row's parent names; nullptr while it is not built.
        std::function<wxWindow*(layout::Parent)> parentWindow;
        // Makes the control of one layout row, and hands it to Adopt.
        std::function<void(const layout::Control&)> buildControl;
        // Runs once, in the first turn of the event loop after the start.
        std::function<void()> afterStart;
    };

    explicit LazyPages(Builders builders);

    // The controls of the first page and of everything outside the notebook.
    void BuildShownControls();
    // A control just made: it shows what was kept for it.
    void Adopt(const layout::Control& control, wxWindow* window);

    void BuildPage(wxWindow* page);
    void BuildAllPages();
    // The control, built first if its page was not yet.
    wxWindow* Control(int id);
    // The control if it is built; nullptr otherwise.
    wxWindow* Built(int id) const;

    // Each changes a built control only when it shows something else; a
    // control not built yet keeps the value for when it is.
    void ShowText(int id, const wxString& text);  // a label, or a field's value
    void ShowSelection(int id, int index);
    void ShowEnabled(int id, bool enabled);

    // Tests of the late building switch the building in idle time off.
    void BuildWhenIdle(bool build) { buildWhenIdle_ = build; }
    // Bound to the frame's idle events from the start on.
    void OnIdle(wxIdleEvent& event);

private:
    struct PendingLook {
        std::optional<wxString> text;
        std::optional<int> selection;
        std::optional<bool> enabled;
    };

    void BuildControlOnce(std::size_t index);  // index in layout::Controls()
    bool OnHiddenPage(const layout::Control& control) const;
    void ShowPendingLook(int id, wxWindow* window);

    Builders builders_;
    std::vector<bool> begun_;       // by table index: its building has begun
    std::vector<wxWindow*> built_;  // by table index; nullptr: not built yet
    std::map<int, PendingLook> pendingLooks_;  // by window ID
    std::size_t nextIdleBuild_ = 0;  // the table index the idle building looks at next
    bool buildWhenIdle_ = true;
    bool startedIdle_ = false;  // the first idle event, which ends the start, has come
    bool afterStartDone_ = false;
};

}  // namespace velkor
