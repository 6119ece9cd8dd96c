#include "frame/pages/NamesPage.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frame/Accessibility.h"
#include "frame/CompactStyle.h"
#include "frame/Shortcuts.h"
#include "frame/VelkorIds.h"
#include "frame/WindowColours.h"
#include "model/Annotations.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

wxString Text(const std::string& utf8) { return wxString::FromUTF8(utf8); }

constexpr const char* kRowsName = N_("Inputs in use and their slots");
constexpr const char* kNoInputInUse = N_("No input is in use yet: give one a function first");

// The editor's label without its colon: the field's name for a screen reader.
wxString WithoutColon(const std::string& label) {
    wxString name = Text(label);
    if (name.EndsWith(":")) name.RemoveLast();
    return name;
}

}  // namespace

NamesPage::NamesPage(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style) {}

void NamesPage::BuildControls() {
    if (built_) return;
    built_ = true;
    const auto at = [](int x, int y) { return wxPoint(ScaledPixels(x), ScaledPixels(y)); };
    const auto sized = [](int width, int height) { return wxSize(ScaledPixels(width), ScaledPixels(height)); };

    // Made in the order Tab walks them: title, list, editor, Find.
    new wxStaticText(this, wxID_ANY, wxGetTranslation("Title:"), at(22, 17), wxDefaultSize, 0, "NamesTitleLabel");
    title_ = new wxTextCtrl(this, ids::NamesTitle, wxEmptyString, at(110, 13), sized(352, 23), 0, wxDefaultValidator,
                            "NamesTitle");
    title_->SetMaxLength(kLongestAnnotation);
    SetAccessibleName(title_, wxGetTranslation("Title of this configuration"));
    new wxStaticText(this, wxID_ANY, wxGetTranslation(kRowsName) + ":", at(22, 46), wxDefaultSize, 0, "NamesListLabel");
    rows_ = new wxListBox(this, ids::NamesList, at(22, 64), sized(440, 166), 0, nullptr, wxLB_SINGLE, wxDefaultValidator,
                          "NamesList");
    SetAccessibleName(rows_, wxGetTranslation(kRowsName));
    editorLabel_ = new wxStaticText(this, wxID_ANY, wxEmptyString, at(480, 64), sized(236, 36), wxST_NO_AUTORESIZE,
                                    "NamesEditorLabel");
    editor_ = new wxTextCtrl(this, ids::NamesEditor, wxEmptyString, at(480, 102), sized(236, 23), wxTE_PROCESS_ENTER,
                             wxDefaultValidator, "NamesEditor");
    editor_->SetMaxLength(kLongestAnnotation);
    auto* limit = new wxStaticText(this, wxID_ANY, wxGetTranslation("At most 64 characters; kept with the configuration, never sent to the board"),
                                   at(480, 132), sized(236, 54), wxST_NO_AUTORESIZE, "NamesLimit");
    limit->Wrap(ScaledPixels(236));
    find_ = new wxButton(this, ids::NamesFind, wxGetTranslation(wxString::FromUTF8(N_("Find\u2026"))), at(480, 205), sized(110, 25), 0,
                         wxDefaultValidator, "NamesFind");
    // Named by what it does, with the shortcut that does it from any page.
    wxString findTip = wxGetTranslation("Find slots by stroke, note or name");
    if (const Shortcut* shortcut = ShortcutFor(ids::NamesFind)) findTip += " (" + KeysOf(*shortcut) + ")";
    find_->SetToolTip(findTip);
    if (!ThemeIsDark())
        for (wxWindow* child : GetChildren())
            if (wxDynamicCast(child, wxStaticText)) child->SetForegroundColour(*wxBLACK);

    // Each event goes on to the window, which counts what it changed as an
    // edit (typing into one field is one) for undo and the unwritten mark.
    title_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        if (handlers_.titleTyped) handlers_.titleTyped(title_->GetValue().utf8_string());
    });
    editor_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        if (handlers_.editorTyped) handlers_.editorTyped(editor_->GetValue().utf8_string());
    });
    editor_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (handlers_.typingEnded) handlers_.typingEnded();
    });
    for (wxTextCtrl* field : {title_, editor_})
        field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            if (handlers_.typingEnded) handlers_.typingEnded();
        });
    find_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (handlers_.findAsked) handlers_.findAsked();
    });
    rows_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        event.Skip();
        if (handlers_.rowPicked && !look_.rows.empty()) handlers_.rowPicked(event.GetSelection());
    });
    // Enter on a row goes to its field, as a user who picked it expects.
    rows_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        if (editor_->IsEnabled()) editor_->SetFocus();
    });
    Write(look_, true);
}

void NamesPage::ShowLook(const NamesLook& look) {
    look_ = look;
    if (built_) Write(look, false);
}

void NamesPage::NoteTyped() {
    if (!built_) return;
    shown_.title = title_->GetValue().utf8_string();
    shown_.editorText = editor_->GetValue().utf8_string();
}

void NamesPage::Write(const NamesLook& look, bool all) {
    if (all || look.title != shown_.title) title_->ChangeValue(Text(look.title));
    // The list keeps its place and selection: only the rows whose text
    // changed are written, so typing a note rewrites one row.
    const bool empty = look.rows.empty();
    std::vector<std::string> texts;
    for (const NamesRow& row : look.rows) texts.push_back(row.text);
    if (empty) texts.push_back(wxGetTranslation(kNoInputInUse).utf8_string());
    std::vector<std::string> shownTexts;
    for (const NamesRow& row : shown_.rows) shownTexts.push_back(row.text);
    if (shown_.rows.empty()) shownTexts.push_back(wxGetTranslation(kNoInputInUse).utf8_string());
    if (all || texts.size() != static_cast<std::size_t>(rows_->GetCount())) {
        rows_->Clear();
        for (const std::string& text : texts) rows_->Append(Text(text));
    } else {
        for (std::size_t r = 0; r < texts.size(); ++r)
            if (r >= shownTexts.size() || texts[r] != shownTexts[r]) rows_->SetString(static_cast<unsigned>(r), Text(texts[r]));
    }
    const int selected = empty ? wxNOT_FOUND : look.selected;
    if (rows_->GetSelection() != selected) rows_->SetSelection(selected);
    if (all || look.editorLabel != shown_.editorLabel) {
        editorLabel_->SetLabel(Text(look.editorLabel));
        SetAccessibleName(editor_, WithoutColon(look.editorLabel));
    }
    if (all || look.editorText != shown_.editorText) editor_->ChangeValue(Text(look.editorText));
    editor_->Enable(!empty);
    shown_ = look;
}

}  // namespace velkor
