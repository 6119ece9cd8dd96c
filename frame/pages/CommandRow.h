// The row below the notebook: the board list and the commands Write, Load,
// Read, Exit, Refresh and Save.  What it shows comes from the board link;
// the list's pick is the user's input.
#pragma once

#include <wx/string.h>

#include <optional>
#include <string>

#include "frame/layout/WindowLayout.h"

class wxButton;
class wxChoice;
class wxWindow;

namespace velkor {

class BoardLink;

class CommandRow {
public:
    void Adopt(const layout::Control& control, wxWindow* window);

    // The boards the link lists, the one in use picked.
    void ShowBoards(const BoardLink& link);
    // Read and Write, which need a board, or one that was pulled out while in use.
    void EnableBoardButtons(bool enable);
    bool Enabled(int buttonId) const;
    // The list's tooltip, naming the board picked in full, which the list may
    // have to shorten; empty: none picked.
    void ShowPickedBoard(const std::string& board);

    wxChoice* BoardList() const { return Selection; }

private:
    wxButton* WxButton1 = nullptr;  // Write
    wxButton* WxButton3 = nullptr;  // Read
    wxButton* WxButton5 = nullptr;  // Refresh
    wxChoice* Selection = nullptr;  // the boards
    bool boardButtonsEnabled_ = true;
    std::optional<wxString> tooltip_;
};

}  // namespace velkor
