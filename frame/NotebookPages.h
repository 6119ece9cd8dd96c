// The notebook and its pages, and the window each layout row's parent
// names.
#pragma once

#include "frame/layout/WindowLayout.h"

class wxNotebook;
class wxPanel;
class wxWindow;

namespace velkor {

class NamesPage;
class TestPage;

class NotebookPages {
public:
    explicit NotebookPages(wxWindow* frame) : frame_(frame) {}

    void Adopt(const layout::Control& control, wxWindow* window);
    // nullptr while it is not built.
    wxWindow* Parent(layout::Parent parent) const;

    wxNotebook* Notebook() const { return notebook_; }
    TestPage* Tester() const { return testPage_; }
    NamesPage* Names() const { return namesPage_; }
    // One of the pages themselves (not a control on one).
    bool IsPage(const wxWindow* window) const;
    bool TestPageShown() const;
    void ShowParameterPage();
    // The page that holds the slot's button: Encoder or Switches.
    void ShowPageOfSlot(int slot);

private:
    wxWindow* frame_;
    wxNotebook* notebook_ = nullptr;
    wxPanel* encoderPage_ = nullptr;
    wxPanel* switchPage_ = nullptr;
    wxPanel* parameterPage_ = nullptr;
    NamesPage* namesPage_ = nullptr;
    TestPage* testPage_ = nullptr;
};

}  // namespace velkor
