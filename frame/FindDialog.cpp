#include "frame/FindDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frame/Accessibility.h"

namespace velkor {

FindDialog::FindDialog(wxWindow* parent, Handlers handlers)
    : wxDialog(parent, wxID_ANY, wxGetTranslation("Find slots"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "FindSlots"),
      handlers_(std::move(handlers)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Stroke, note or name:")), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    field_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(320, -1), wxTE_PROCESS_ENTER,
                            wxDefaultValidator, "FindField");
    SetAccessibleName(field_, wxGetTranslation("Find slots by stroke, note or name"));
    column->Add(field_, 0, wxEXPAND | wxALL, 10);
    result_ = new wxStaticText(this, wxID_ANY, wxGetTranslation("Type a stroke (F5), a note or a name"), wxDefaultPosition,
                               wxSize(320, -1), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, "FindResult");
    column->Add(result_, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* previous = new wxButton(this, wxID_BACKWARD, wxGetTranslation("Previous"));
    auto* next = new wxButton(this, wxID_FORWARD, wxGetTranslation("Next"));
    auto* close = new wxButton(this, wxID_CLOSE, wxGetTranslation("Close"));
    previous->SetToolTip(wxGetTranslation("The match before (Shift+Enter)"));
    next->SetToolTip(wxGetTranslation("The next match (Enter)"));
    buttons->Add(previous, 0, wxRIGHT, 6);
    buttons->Add(next, 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    buttons->Add(close);
    column->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(column);
    SetEscapeId(wxID_CLOSE);

    field_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (handlers_.queryChanged) handlers_.queryChanged(field_->GetValue().utf8_string());
    });
    // Shift+Enter is told apart here: the field's Enter event does not say
    // which modifiers were held.
    field_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && handlers_.step) {
            handlers_.step(!event.ShiftDown());
            return;
        }
        event.Skip();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { if (handlers_.step) handlers_.step(false); }, wxID_BACKWARD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { if (handlers_.step) handlers_.step(true); }, wxID_FORWARD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        Hide();
        if (handlers_.closed) handlers_.closed();
    });
}

void FindDialog::ShowResult(const wxString& result) {
    result_->SetLabel(result);
    result_->SetToolTip(result);
    // Read out as it changes: the field keeps the focus meanwhile.
    SetAccessibleDescription(field_, result);
}

wxString FindDialog::Result() const { return result_->GetLabel(); }

}  // namespace velkor
