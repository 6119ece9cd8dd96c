#include "frame/pages/CommandRow.h"

#include <wx/button.h>
#include <wx/choice.h>

#include "device/BoardLink.h"
#include "frame/VelkorIds.h"

namespace velkor {

void CommandRow::Adopt(const layout::Control& c, wxWindow* window) {
    switch (c.role) {
        case layout::Role::Write: WxButton1 = static_cast<wxButton*>(window); break;
        case layout::Role::Read: WxButton3 = static_cast<wxButton*>(window); break;
        case layout::Role::Refresh: WxButton5 = static_cast<wxButton*>(window); break;
        case layout::Role::BoardList: Selection = static_cast<wxChoice*>(window); break;
        default: break;
    }
}

void CommandRow::ShowBoards(const BoardLink& link) {
    // On Wayland, GTK leaves a list whose entries are replaced while it has
    // the keyboard focus deaf to the keyboard (the window's shortcuts
    // included) until the focus moves: it is handed to Refresh, beside it,
    // and back once the list is renewed.
    const bool focused = wxWindow::FindFocus() == Selection;
    if (focused) WxButton5->SetFocus();
    Selection->Clear();
    for (const BoardEntry& board : link.Boards()) Selection->Append(wxString::FromUTF8(board.DisplayName()));
    const auto selected = link.SelectedPosition();
    Selection->SetSelection(selected ? static_cast<int>(*selected) : wxNOT_FOUND);
    if (focused) Selection->SetFocus();
}

void CommandRow::EnableBoardButtons(bool enable) {
    WxButton1->Enable(enable);
    WxButton3->Enable(enable);
    boardButtonsEnabled_ = enable;
}

bool CommandRow::Enabled(int buttonId) const {
    return (buttonId != ids::WxButton1 && buttonId != ids::WxButton3) || boardButtonsEnabled_;
}

void CommandRow::ShowPickedBoard(const std::string& board) {
    wxString tooltip = wxGetTranslation(layout::kBoardListTooltip);
    if (!board.empty()) tooltip += "\n" + wxString::FromUTF8(board);
    if (tooltip_ == tooltip) return;
    Selection->SetToolTip(tooltip);
    tooltip_ = tooltip;
}

}  // namespace velkor
