#include "bench/BareFrame.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "frame/CompactStyle.h"
#include "frame/layout/WindowLayout.h"
#include "model/InputFunctions.h"

namespace velkor::bench {
namespace {

constexpr long kFrameStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRAISED_BORDER;

wxColour Plain(layout::Rgb rgb) { return wxColour(rgb.red, rgb.green, rgb.blue); }

template <std::size_t N>
wxArrayString Strings(const std::array<const char*, N>& names) {
    wxArrayString strings;
    for (const char* name : names) strings.Add(name);
    return strings;
}

wxArrayString Items(layout::Items items) {
    switch (items) {
        case layout::Items::EncoderFunctions: return Strings(kEncoderFunctionNames);
        case layout::Items::SwitchFunctions: return Strings(kSwitchFunctionNames);
        case layout::Items::Ratios: return Strings(kRatioNames);
        case layout::Items::None: break;
    }
    return {};
}

}  // namespace

wxColour MainWindowColour() { return Plain(layout::kWindowColour); }

BareFrame::BareFrame(Pages built) : wxFrame(nullptr, wxID_ANY, layout::kTitle, wxDefaultPosition, wxDefaultSize, kFrameStyle) {
    KeepCompact(this);  // as velkor's window is
    wxNotebook* notebook = nullptr;
    wxWindow* pages[5] = {};  // in the table's order: Encoder, Switches, Parameter, Test, Names
    wxStatusBar* statusBar = nullptr;
    const auto parentOf = [&](layout::Parent parent) -> wxWindow* {
        switch (parent) {
            case layout::Parent::Frame: return this;
            case layout::Parent::Notebook: return notebook;
            case layout::Parent::EncoderPage: return pages[0];
            case layout::Parent::SwitchPage: return pages[1];
            case layout::Parent::ParameterPage: return pages[2];
            case layout::Parent::TestPage: return pages[3];
            case layout::Parent::NamesPage: return pages[4];
        }
        return nullptr;
    };
    int pageCount = 0;
    for (const layout::Control& c : layout::Controls()) {
        wxWindow* parent = parentOf(c.parent);
        const bool onLaterPage = notebook && parent && parent->GetParent() == notebook && parent != pages[0];
        if (built == Pages::FirstOnly && onLaterPage) continue;
        const wxPoint position(c.x, c.y);
        const wxSize size(c.width, c.height);
        const wxString text = wxString::FromUTF8(c.text);
        wxWindow* made = nullptr;
        switch (c.kind) {
            case layout::Kind::Box: made = new wxStaticBox(parent, wxID_ANY, text, position, size, c.style); break;
            case layout::Kind::Button: made = new wxButton(parent, wxID_ANY, text, position, size, c.style); break;
            case layout::Kind::Choice: {
                auto* choice = new wxChoice(parent, wxID_ANY, position, size, Items(c.items), c.style);
                choice->SetSelection(wxNOT_FOUND);
                made = choice;
                break;
            }
            case layout::Kind::TextField: made = new wxTextCtrl(parent, wxID_ANY, text, position, size, c.style); break;
            case layout::Kind::Label: made = new wxStaticText(parent, wxID_ANY, text, position, size, c.style); break;
            case layout::Kind::StatusBar: made = statusBar = new wxStatusBar(parent, wxID_ANY, c.style); break;
            case layout::Kind::Notebook: made = notebook = new wxNotebook(parent, wxID_ANY, position, size, c.style); break;
            case layout::Kind::Page:
                made = pages[pageCount++] = new wxPanel(parent, wxID_ANY, position, size, c.style);
                notebook->AddPage(static_cast<wxPanel*>(made), text, false);
                break;
        }
        if (c.tooltip) made->SetToolTip(c.tooltip);
        if (c.background == layout::Background::Page) made->SetBackgroundColour(Plain(layout::kPageColour));
        if (c.background == layout::Background::Notebook) made->SetBackgroundColour(Plain(layout::kNotebookColour));
        const auto member = static_cast<std::size_t>(c.member);
        switch (c.role) {
            case layout::Role::Slot: slotButtons.at(member - 1) = static_cast<wxButton*>(made); break;
            case layout::Role::ModuleFunction: moduleChoices.at(member - 1) = static_cast<wxChoice*>(made); break;
            case layout::Role::Ratio: ratioChoices.at(member - 1) = static_cast<wxChoice*>(made); break;
            case layout::Role::SwitchFunction: switchChoices.at(member - kFirstSwitch) = static_cast<wxChoice*>(made); break;
            case layout::Role::Length: lengthField = static_cast<wxTextCtrl*>(made); break;
            case layout::Role::Space: spaceField = static_cast<wxTextCtrl*>(made); break;
            default: break;
        }
    }

    SetStatusBar(statusBar);
    SetIcon(wxNullIcon);
    SetSize(layout::kWindowX, layout::kWindowY, layout::kWindowWidth, layout::kWindowHeight);
    Center(wxBOTH);
}

}  // namespace velkor::bench
