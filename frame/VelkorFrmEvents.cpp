// The event table, and the thin named handlers of the control families,
// which pass their member number on to one body per family.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "frame/VelkorFrm.h"
#include "frame/pages/NamesPage.h"
#include "frame/VelkorIds.h"

namespace velkor {

#define VELKOR_SLOT_ENTRY(n) EVT_BUTTON(ids::SlotButton(SlotOfButtonNumber(n)), VelkorFrm::WxButton##n##Click)
#define VELKOR_MODULE_ENTRIES(m, r)                                                    \
    EVT_CHOICE(ids::kModuleFunctionChoice[m - 1], VelkorFrm::WxChoice##m##Selected) \
    EVT_CHOICE(ids::kRatioChoice[m - 1], VelkorFrm::WxChoice##r##Selected)
#define VELKOR_SWITCH_ENTRY(n, k) EVT_CHOICE(ids::kSwitchFunctionChoice[k - kFirstSwitch], VelkorFrm::WxChoice##n##Selected)

// clang-format off
wxBEGIN_EVENT_TABLE(VelkorFrm, wxFrame)
    EVT_CLOSE(VelkorFrm::OnClose)
    EVT_ACTIVATE(VelkorFrm::VelkorFrmActivate)
    // GTK never delivers key-down events to a frame that has children; the
    // char hook sees every key press first, whichever control has the focus.
    EVT_CHAR_HOOK(VelkorFrm::OnKeyDown)
    EVT_KEY_UP(VelkorFrm::OnKeyUp)
    EVT_BUTTON(ids::WxButton1, VelkorFrm::WxButton1Click)
    EVT_BUTTON(ids::WxButton2, VelkorFrm::WxButton2Click)
    EVT_BUTTON(ids::WxButton3, VelkorFrm::WxButton3Click)
    EVT_BUTTON(ids::WxButton4, VelkorFrm::WxButton4Click)
    EVT_BUTTON(ids::WxButton5, VelkorFrm::WxButton5Click)
    EVT_BUTTON(ids::WxButton6, VelkorFrm::WxButton6Click)
    EVT_BUTTON(ids::PrintSheet, VelkorFrm::PrintSheetClick)
    EVT_BUTTON(ids::ExportSheet, VelkorFrm::ExportSheetClick)
    EVT_CHOICE(ids::Selection, VelkorFrm::SelectionSelected)
    EVT_BUTTON(ids::WxButton71, VelkorFrm::WxButton71Click)
    EVT_BUTTON(ids::WxButton72, VelkorFrm::WxButton72Click)
    EVT_BUTTON(ids::CheckStrokesButton, VelkorFrm::CheckStrokesClick)
    EVT_TEXT(ids::WxEdit1, VelkorFrm::WxEdit1Updated)
    EVT_TEXT(ids::WxEdit2, VelkorFrm::WxEdit2Updated)
    EVT_NOTEBOOK_PAGE_CHANGED(ids::Notebook, VelkorFrm::OnPageChanged)
    EVT_CONTEXT_MENU(VelkorFrm::OnContextMenu)
    VELKOR_SLOT_BUTTONS(VELKOR_SLOT_ENTRY)
    VELKOR_MODULES(VELKOR_MODULE_ENTRIES)
    VELKOR_SWITCHES(VELKOR_SWITCH_ENTRY)
wxEND_EVENT_TABLE()
// clang-format on

#define VELKOR_DEFINE_SLOT_HANDLER(n) \
    void VelkorFrm::WxButton##n##Click(wxCommandEvent&) { SlotButtonClicked(SlotOfButtonNumber(n)); }
VELKOR_SLOT_BUTTONS(VELKOR_DEFINE_SLOT_HANDLER)

// A row shows its input's function byte: a pick has just stored it.
#define VELKOR_DEFINE_MODULE_HANDLERS(m, r)                                    \
    void VelkorFrm::WxChoice##m##Selected(wxCommandEvent&) {                   \
        FunctionPicked(m);                                                     \
        UpdateSelection##m();                                                  \
    }                                                                          \
    void VelkorFrm::WxChoice##r##Selected(wxCommandEvent&) { RatioPicked(m); } \
    void VelkorFrm::UpdateSelection##m() {                                     \
        state_.ShowRow(m, image_);                                             \
        ShowLooks();                                                           \
    }
VELKOR_MODULES(VELKOR_DEFINE_MODULE_HANDLERS)

#define VELKOR_DEFINE_SWITCH_HANDLERS(n, k)                                    \
    void VelkorFrm::WxChoice##n##Selected(wxCommandEvent&) {                   \
        FunctionPicked(k);                                                     \
        UpdateSelection##n();                                                  \
    }                                                                          \
    void VelkorFrm::UpdateSelection##n() {                                     \
        state_.ShowRow(k, image_);                                             \
        ShowLooks();                                                           \
    }
VELKOR_SWITCHES(VELKOR_DEFINE_SWITCH_HANDLERS)

void VelkorFrm::OnShortcut(wxCommandEvent& event) {
    // While a slot waits for a key, every key is meant for it: a shortcut
    // that reached this far (the focus was on another control) does nothing.
    if (KeyButton.Armed() != SlotArming::kNone) return;
    // A button of a page not built yet (Print…, Find…) is built for its key;
    // the Names page builds its own controls.
    if (event.GetId() == ids::NamesFind) pages_.BuildPage(book_.Names());
    auto* button = wxDynamicCast(Control(event.GetId()), wxButton);
    if (!button || !commands_.Enabled(event.GetId())) return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

}  // namespace velkor
