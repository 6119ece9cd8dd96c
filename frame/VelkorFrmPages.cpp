// The notebook's pages: built before they are first shown, and what a page
// change does to the armed slot and the key tester.
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/notebook.h>

#include "frame/TestPage.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"

namespace velkor {

wxWindow* VelkorFrm::Control(int id) {
    if (wxWindow* control = pages_.Control(id)) return control;
    return FindWindow(id);  // a control the layout table does not list: the key tester's own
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
    if (page != wxNOT_FOUND) pages_.BuildPage(Notebook->GetPage(static_cast<std::size_t>(page)));
}

void VelkorFrm::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    CancelArming();  // a key pressed now would land in a slot the user no longer sees
    if (testPage_ && Notebook->GetCurrentPage() == testPage_) testPage_->Restart(image_);  // a fresh test each time it is shown
}

}  // namespace velkor
