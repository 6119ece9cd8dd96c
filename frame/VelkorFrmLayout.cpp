// Construction of the main window: one loop over the layout table, each
// control handed to the page that owns it, which writes its look at once.
// The controls of the pages not shown at start are built when their page is
// first shown or needed (LazyPages), by the same function as the others; a
// page change also disarms the armed slot and starts a fresh key test.
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "frame/layout/AccessibleNames.h"
#include "frame/Accessibility.h"
#include "frame/BoxTooltips.h"
#include "frame/CompactStyle.h"
#include "frame/Shortcuts.h"
#include "frame/pages/NamesPage.h"
#include "frame/pages/TestPage.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "frame/layout/WindowLayout.h"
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
        case layout::Kind::Box: {
            auto* box = new wxStaticBox(parent, c.id, text, position, size, c.style);
            AnswerTooltipsOfFramedControls(box);
            return box;
        }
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
            wxPanel* page = c.role == layout::Role::TestPage    ? new TestPage(parent, c.id, position, size, c.style)
                            : c.role == layout::Role::NamesPage ? new NamesPage(parent, c.id, position, size, c.style)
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
// built, so that controls built later are named alike; a slot is named and
// described by its page, from what it holds.
void DescribeToAssistiveTechnology(const layout::Control& c, wxWindow* window) {
    const std::string name = layout::AccessibleNameOf(c, Translated(c.text).utf8_string());
    if (!name.empty()) SetAccessibleName(window, wxString::FromUTF8(name));
    if (c.role == layout::Role::Overrun) MakeAccessibleToggle(window);
    if (c.role == layout::Role::StatusBar) MakeAccessibleStatusLine(window);
}

}  // namespace

void VelkorFrm::CreateGUIControls() {
    // The file dialogs are created on first use (FileDialogs), not here:
    // building a GTK file chooser costs more than the whole rest of the window.
    pages_.BuildShownControls();
    Bind(wxEVT_IDLE, &LazyPages::OnIdle, &pages_);
    SetStatusBar(status_.Bar());
    SetTitle(wxGetTranslation(layout::kTitle));
    SetSize(layout::kWindowX, layout::kWindowY, Scaled(layout::kWindowWidth), Scaled(layout::kWindowHeight));
    Center(wxBOTH);
    EllipsizeInTheMiddle(commands_.BoardList());
    FollowMonitorScale(this);
    // The shortcuts click their buttons (OnShortcut); the accelerators see a
    // key only when the capture of an armed slot let it pass.
    SetAcceleratorTable(ShortcutTable());
    for (const Shortcut& shortcut : Shortcuts()) Bind(wxEVT_MENU, &VelkorFrm::OnShortcut, this, shortcut.buttonId);
}

wxWindow* VelkorFrm::BuildControl(const layout::Control& c) {
    wxWindow* window = CreateControl(c, book_.Parent(c.parent));
    if (c.tooltip) window->SetToolTip(TooltipOf(c));
    if (c.background == layout::Background::Page) SetThemedBackground(window, ColourOf(layout::kPageColour));
    if (c.background == layout::Background::Notebook) SetThemedBackground(window, ColourOf(layout::kNotebookColour));
    // Key releases go to the focused control, not to the frame; the
    // capture needs those of the controls that hold the focus while a
    // slot is armed.
    if (c.role == layout::Role::Slot || c.kind == layout::Kind::Page) window->Bind(wxEVT_KEY_UP, &VelkorFrm::OnKeyUp, this);
    if (c.role != layout::Role::Slot) DescribeToAssistiveTechnology(c, window);
    // The page that owns the control keeps it, and it shows its look from
    // the moment it is built.
    switch (c.role) {
        case layout::Role::Slot:
            slots_.Adopt(c.member, static_cast<wxButton*>(window), Translated(c.text), c.tooltip ? TooltipOf(c) : wxString(),
                         looks_.slots[static_cast<std::size_t>(c.member - 1)]);
            break;
        case layout::Role::ModuleFunction:
        case layout::Role::Ratio:
        case layout::Role::SwitchFunction: inputs_.Adopt(c, static_cast<wxChoice*>(window), looks_); break;
        case layout::Role::Length:
        case layout::Role::Space:
        case layout::Role::KeySet:
        case layout::Role::Overrun:
        case layout::Role::FirmwareVersion: parameters_.Adopt(c, window, looks_); break;
        case layout::Role::Write:
        case layout::Role::Read:
        case layout::Role::Refresh:
        case layout::Role::BoardList: commands_.Adopt(c, window); break;
        case layout::Role::StatusBar: status_.Adopt(static_cast<wxStatusBar*>(window)); break;
        case layout::Role::TestPage:
            static_cast<TestPage*>(window)->SetAnnouncer([this](const wxString& said) { SetStatus(" " + said); });
            book_.Adopt(c, window);
            break;
        case layout::Role::NamesPage:
            AdoptNamesPage(static_cast<NamesPage*>(window));
            book_.Adopt(c, window);
            break;
        case layout::Role::Notebook:
        case layout::Role::EncoderPage:
        case layout::Role::SwitchPage:
        case layout::Role::ParameterPage: book_.Adopt(c, window); break;
        case layout::Role::PrintSheet:
        case layout::Role::ExportSheet:
        case layout::Role::CheckStrokes:
        case layout::Role::Load:
        case layout::Role::Exit:
        case layout::Role::Save:
        case layout::Role::ProgramVersion:
        case layout::Role::Decoration: break;
    }
    return window;
}

wxWindow* VelkorFrm::Control(int id) {
    if (wxWindow* control = pages_.Control(id)) return control;
    return FindWindow(id);  // a control the layout table does not list: the key tester's own
}

wxButton* VelkorFrm::SlotButton(int slot) {
    Control(ids::SlotButton(slot));
    return slots_.Button(slot);
}

void VelkorFrm::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    CancelArming();  // a key pressed now would land in a slot the user no longer sees
    if (book_.TestPageShown()) book_.Tester()->Restart(image_);  // a fresh test each time it is shown
}

}  // namespace velkor
