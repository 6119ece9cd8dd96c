// Construction of the main window: one loop over the layout table, each
// control kept where the handlers find it.  The controls of the pages not
// shown at start are built when their page is first shown or needed
// (LazyPages), by the same function as the others; a page change also
// disarms the armed slot and starts a fresh key test.
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "frame/AccessibleNames.h"
#include "frame/Accessibility.h"
#include "frame/CompactStyle.h"
#include "frame/Shortcuts.h"
#include "frame/TestPage.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "frame/WindowLayout.h"
#include "model/InputFunctions.h"

namespace velkor {
namespace {

wxString Translated(const std::string& text) { return wxGetTranslation(wxString::FromUTF8(text)); }

wxArrayString ItemTexts(layout::Items items) {
    wxArrayString texts;
    const auto add = [&texts](const auto& names) {
        for (const char* name : names) texts.Add(wxGetTranslation(name));
    };
    switch (items) {
        case layout::Items::EncoderFunctions: add(kEncoderFunctionNames); break;
        case layout::Items::SwitchFunctions: add(kSwitchFunctionNames); break;
        case layout::Items::Ratios: add(kRatioNames); break;
        case layout::Items::None: break;
    }
    return texts;
}

// The layout grows with a desktop font larger than it was drawn for.
int Scaled(int pixels) {
    return pixels == layout::kToolkitSize ? pixels : ScaledPixels(pixels);
}

wxWindow* CreateControl(const layout::Control& c, wxWindow* parent) {
    const wxPoint position(Scaled(c.x), Scaled(c.y));
    const wxSize size(Scaled(c.width), Scaled(c.height));
    const wxString text = Translated(c.text);
    switch (c.kind) {
        case layout::Kind::Box: return new wxStaticBox(parent, c.id, text, position, size, c.style);
        case layout::Kind::Button:
            return new wxButton(parent, c.id, text, position, size, c.style, wxDefaultValidator, c.name);
        case layout::Kind::Choice: {
            auto* choice = new wxChoice(parent, c.id, position, size, ItemTexts(c.items), c.style, wxDefaultValidator, c.name);
            choice->SetSelection(wxNOT_FOUND);
            // The function columns are narrower than their longest item
            // ("Encoder + PushBtn", "Pushbutton") at the window's text size.
            if (c.items == layout::Items::EncoderFunctions || c.items == layout::Items::SwitchFunctions) UseSmallerText(choice);
            return choice;
        }
        case layout::Kind::TextField:
            return new wxTextCtrl(parent, c.id, text, position, size, c.style, wxDefaultValidator, c.name);
        case layout::Kind::Label: return new wxStaticText(parent, c.id, text, position, size, c.style, c.name);
        case layout::Kind::StatusBar: return new wxStatusBar(parent, c.id, c.style, c.name);
        case layout::Kind::Notebook: return new wxNotebook(parent, c.id, position, size, c.style);
        case layout::Kind::Page: {
            wxPanel* page = c.role == layout::Role::TestPage ? new TestPage(parent, c.id, position, size, c.style)
                                                              : new wxPanel(parent, c.id, position, size, c.style);
            static_cast<wxNotebook*>(parent)->AddPage(page, text, false);
            return page;
        }
    }
    return nullptr;
}

// A command's tooltip names its keyboard shortcut.
wxString TooltipOf(const layout::Control& c) {
    wxString tooltip = wxGetTranslation(c.tooltip);
    if (const Shortcut* shortcut = ShortcutFor(c.id)) tooltip += " (" + KeysOf(*shortcut) + ")";
    return tooltip;
}

// What a screen reader says of the control.  Done as each control is
// built, so that controls built later are named alike.
void DescribeToAssistiveTechnology(const layout::Control& c, wxWindow* window) {
    const std::string name = layout::AccessibleNameOf(c, window->GetLabel().utf8_string());
    if (!name.empty()) SetAccessibleName(window, wxString::FromUTF8(name));
    if (c.role == layout::Role::Slot || c.role == layout::Role::Overrun) MakeAccessibleToggle(window);
    if (c.role == layout::Role::StatusBar) MakeAccessibleStatusLine(window);
}

}  // namespace

wxWindow* VelkorFrm::ParentWindow(layout::Parent parent) const {
    switch (parent) {
        case layout::Parent::Frame: return const_cast<VelkorFrm*>(this);
        case layout::Parent::Notebook: return Notebook;
        case layout::Parent::EncoderPage: return EncoderPage;
        case layout::Parent::SwitchPage: return SwitchPage;
        case layout::Parent::ParameterPage: return ParameterPage;
        case layout::Parent::TestPage: return testPage_;
    }
    return nullptr;
}

void VelkorFrm::CreateGUIControls() {
    // The file dialogs are created on first use (FileDialogs), not here:
    // building a GTK file chooser costs more than the whole rest of the window.
    pages_.BuildShownControls();
    Notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &VelkorFrm::OnPageChanging, this);
    Bind(wxEVT_IDLE, &LazyPages::OnIdle, &pages_);
    ApplyWindowSettings();
}

void VelkorFrm::BuildControl(const layout::Control& c) {
    wxWindow* window = CreateControl(c, ParentWindow(c.parent));
    if (c.tooltip) window->SetToolTip(TooltipOf(c));
    if (c.background == layout::Background::Page) SetThemedBackground(window, ColourOf(layout::kPageColour));
    if (c.background == layout::Background::Notebook) SetThemedBackground(window, ColourOf(layout::kNotebookColour));
    Keep(c, window);
    // Key releases go to the focused control, not to the frame; the
    // capture needs those of the controls that hold the focus while a
    // slot is armed.
    if (c.role == layout::Role::Slot || c.kind == layout::Kind::Page) window->Bind(wxEVT_KEY_UP, &VelkorFrm::OnKeyUp, this);
    pages_.Adopt(c, window);  // it shows what the window set on it before it was built
    DescribeToAssistiveTechnology(c, window);  // after that: a slot's name says what it shows
    if (c.role == layout::Role::Overrun) SetAccessiblePressed(window, image_.Configuration[ConfigByte::Overrun] != 0);
    if (c.role == layout::Role::Slot) DescribeTyping(c.member);
}

void VelkorFrm::Keep(const layout::Control& c, wxWindow* window) {
    const auto member = static_cast<std::size_t>(c.member);
    auto* button = dynamic_cast<wxButton*>(window);
    auto* choice = dynamic_cast<wxChoice*>(window);
    switch (c.role) {
        case layout::Role::Decoration: break;
        case layout::Role::Write: WxButton1 = button; break;
        case layout::Role::Load: WxButton2 = button; break;
        case layout::Role::Read: WxButton3 = button; break;
        case layout::Role::Exit: WxButton4 = button; break;
        case layout::Role::Refresh: WxButton5 = button; break;
        case layout::Role::Save: WxButton6 = button; break;
        case layout::Role::KeySet: WxButton71 = button; break;
        case layout::Role::Overrun: WxButton72 = button; break;
        case layout::Role::BoardList: Selection = choice; break;
        case layout::Role::StatusBar: WxStatusBar1 = static_cast<wxStatusBar*>(window); break;
        case layout::Role::Notebook: Notebook = static_cast<wxNotebook*>(window); break;
        case layout::Role::EncoderPage: EncoderPage = static_cast<wxPanel*>(window); break;
        case layout::Role::SwitchPage: SwitchPage = static_cast<wxPanel*>(window); break;
        case layout::Role::ParameterPage: ParameterPage = static_cast<wxPanel*>(window); break;
        case layout::Role::TestPage:
            testPage_ = static_cast<TestPage*>(window);
            testPage_->SetAnnouncer([this](const wxString& said) { SetStatus(" " + said); });
            break;
        case layout::Role::Length:
            WxEdit1 = static_cast<wxTextCtrl*>(window);
            typedEdits_.Watch(WxEdit1);
            break;
        case layout::Role::Space:
            WxEdit2 = static_cast<wxTextCtrl*>(window);
            typedEdits_.Watch(WxEdit2);
            break;
        case layout::Role::FirmwareVersion: WxStaticText6 = static_cast<wxStaticText*>(window); break;
        case layout::Role::ProgramVersion: WxStaticText7 = static_cast<wxStaticText*>(window); break;
        case layout::Role::Slot: slotButtons_.at(member - 1) = button; break;
        case layout::Role::ModuleFunction: moduleChoices_.at(member - 1) = choice; break;
        case layout::Role::Ratio: ratioChoices_.at(member - 1) = choice; break;
        case layout::Role::SwitchFunction: switchChoices_.at(member - kFirstSwitch) = choice; break;
    }
}

void VelkorFrm::ApplyWindowSettings() {
    SetStatusBar(WxStatusBar1);
    SetTitle(wxGetTranslation(layout::kTitle));
    SetSize(layout::kWindowX, layout::kWindowY, Scaled(layout::kWindowWidth), Scaled(layout::kWindowHeight));
    Center(wxBOTH);
    EllipsizeInTheMiddle(Selection);
    FollowMonitorScale(this);
    // The shortcuts click their buttons (OnShortcut); the accelerators see a
    // key only when the capture of an armed slot let it pass.
    SetAcceleratorTable(ShortcutTable());
    for (const Shortcut& shortcut : Shortcuts()) Bind(wxEVT_MENU, &VelkorFrm::OnShortcut, this, shortcut.buttonId);
}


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
