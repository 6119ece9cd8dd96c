// The notebook pages that are not shown at start are built while the window
// has nothing else to do, a few controls at a time, or at once when they are
// first shown or something needs their controls.  Until then, what the
// window sets on their controls is kept, and each control shows it from the
// moment it is built, so that a page built late looks as it would have had it
// been built with the window.
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>

#include "frame/ChangeOnlySetters.h"
#include "frame/TabOrder.h"
#include "frame/TestPage.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "frame/WindowIcon.h"

namespace velkor {

namespace {

// Short enough that a key press or a click waiting behind one slice of
// building is answered within the same frame.
constexpr std::chrono::milliseconds kIdleBuildSlice{4};

}  // namespace

void VelkorFrm::BuildControlOnce(std::size_t index) {
    if (builtControls_[index]) return;
    builtControls_[index] = true;
    const std::vector<layout::Control>& controls = layout::Controls();
    const layout::Control& c = controls[index];
    BuildControl(c);
    // Controls are built in the table's order, however they are built: with
    // the last of a parent's built, the parent is complete and its Tab order
    // can follow the screen.  (The notebook orders its pages itself.)
    const auto sameParent = [&c](const layout::Control& other) { return other.parent == c.parent; };
    if (c.parent != layout::Parent::Notebook && std::none_of(controls.begin() + static_cast<std::ptrdiff_t>(index) + 1, controls.end(), sameParent))
        OrderTabsAsOnScreen(ParentWindow(c.parent));
}

void VelkorFrm::BuildPage(wxWindow* page) {
    // In the table's order, whatever was built while idle before: a page's
    // controls are then created, stacked and tabbed through in one order.
    const std::vector<layout::Control>& controls = layout::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (ParentWindow(controls[i].parent) == page) BuildControlOnce(i);
    if (page == testPage_) testPage_->BuildControls();
}

void VelkorFrm::BuildHiddenPagesWhenIdle(bool build) { buildWhenIdle_ = build; }

void VelkorFrm::OnIdleAfterStart(wxIdleEvent& event) {
    event.Skip();
    if (IsBeingDeleted()) return;
    // The first idle event ends the window's start: it has shown itself and
    // read its board.  What follows is asked for as a turn of the event loop
    // of its own: more idle time asked for now would be given at once,
    // before the loop has drawn the window or looked at any input.
    if (!startedIdle_) {
        startedIdle_ = true;
        wxWakeUpIdle();
        return;
    }
    // The icon, which the window manager shows beside the window and not in
    // it, is drawn from its SVG at several sizes: a few milliseconds that
    // need not delay the window's first frame.
    if (!iconSet_) {
        iconSet_ = true;
        SetWindowIcon(this);
    }
    if (!buildWhenIdle_) return;
    const std::size_t count = layout::Controls().size();
    const auto until = std::chrono::steady_clock::now() + kIdleBuildSlice;
    while (nextIdleBuild_ < count && std::chrono::steady_clock::now() < until) BuildControlOnce(nextIdleBuild_++);
    if (nextIdleBuild_ < count) {
        event.RequestMore();
        return;
    }
    // Last, the key tester's controls, which its page builds itself.
    if (testPage_) testPage_->BuildControls();
    Unbind(wxEVT_IDLE, &VelkorFrm::OnIdleAfterStart, this);
}

void VelkorFrm::BuildAllPages() {
    for (std::size_t page = 0; page < Notebook->GetPageCount(); ++page) BuildPage(Notebook->GetPage(page));
}

wxWindow* VelkorFrm::Control(int id) {
    if (wxWindow* control = FindWindow(id)) return control;
    for (const layout::Control& c : layout::Controls())
        if (c.id == id && OnHiddenPage(c)) BuildPage(ParentWindow(c.parent));
    return FindWindow(id);
}

wxButton* VelkorFrm::SlotButton(int slot) {
    if (!slotButtons_[static_cast<std::size_t>(slot - 1)]) Control(ids::SlotButton(slot));
    return slotButtons_[static_cast<std::size_t>(slot - 1)];
}

wxChoice* VelkorFrm::SwitchFunctionChoice(int sw) {
    const auto i = static_cast<std::size_t>(sw - kFirstSwitch);
    if (!switchChoices_[i]) Control(ids::kSwitchFunctionChoice[i]);
    return switchChoices_[i];
}

void VelkorFrm::OnPageChanging(wxBookCtrlEvent& event) {
    event.Skip();
    // Built before the switch, the page appears complete in its first frame.
    const int page = event.GetSelection();
    if (page != wxNOT_FOUND) BuildPage(Notebook->GetPage(static_cast<std::size_t>(page)));
}

void VelkorFrm::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    CancelArming();  // a key pressed now would land in a slot the user no longer sees
    if (testPage_ && Notebook->GetCurrentPage() == testPage_) testPage_->Restart(image_);  // a fresh test each time it is shown
}

void VelkorFrm::ShowText(wxWindow* control, int id, const wxString& text) {
    if (!control) {
        pendingLooks_[id].text = text;
    } else if (auto* field = wxDynamicCast(control, wxTextCtrl)) {
        if (field->GetValue() != text) field->SetValue(text);
    } else if (auto* labelled = wxDynamicCast(control, wxControl)) {
        SetLabelIfChanged(labelled, text);
    }
}

void VelkorFrm::ShowSelection(wxChoice* choice, int id, int index) {
    if (choice)
        SetSelectionIfChanged(choice, index);
    else
        pendingLooks_[id].selection = index;
}

void VelkorFrm::ShowEnabled(wxWindow* control, int id, bool enabled) {
    if (control)
        control->Enable(enabled);
    else
        pendingLooks_[id].enabled = enabled;
}

int VelkorFrm::ShownSwitchFunction(int sw) const {
    const auto i = static_cast<std::size_t>(sw - kFirstSwitch);
    if (switchChoices_[i]) return switchChoices_[i]->GetSelection();
    const auto pending = pendingLooks_.find(ids::kSwitchFunctionChoice[i]);
    return pending != pendingLooks_.end() && pending->second.selection ? *pending->second.selection : wxNOT_FOUND;
}

void VelkorFrm::ShowPendingLook(wxWindow* control) {
    const auto pending = pendingLooks_.find(control->GetId());
    if (pending == pendingLooks_.end()) return;
    const PendingLook look = pending->second;
    pendingLooks_.erase(pending);
    if (look.enabled) ShowEnabled(control, control->GetId(), *look.enabled);
    if (look.text) ShowText(control, control->GetId(), *look.text);
    if (look.selection) ShowSelection(wxDynamicCast(control, wxChoice), control->GetId(), *look.selection);
}

}  // namespace velkor
