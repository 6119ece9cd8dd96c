#include "frame/NotebookPages.h"

#include <wx/notebook.h>
#include <wx/panel.h>

#include "frame/pages/NamesPage.h"
#include "frame/pages/TestPage.h"

namespace velkor {

void NotebookPages::Adopt(const layout::Control& c, wxWindow* window) {
    switch (c.role) {
        case layout::Role::Notebook: notebook_ = static_cast<wxNotebook*>(window); break;
        case layout::Role::EncoderPage: encoderPage_ = static_cast<wxPanel*>(window); break;
        case layout::Role::SwitchPage: switchPage_ = static_cast<wxPanel*>(window); break;
        case layout::Role::ParameterPage: parameterPage_ = static_cast<wxPanel*>(window); break;
        case layout::Role::NamesPage: namesPage_ = static_cast<NamesPage*>(window); break;
        case layout::Role::TestPage: testPage_ = static_cast<TestPage*>(window); break;
        default: break;
    }
}

wxWindow* NotebookPages::Parent(layout::Parent parent) const {
    switch (parent) {
        case layout::Parent::Frame: return frame_;
        case layout::Parent::Notebook: return notebook_;
        case layout::Parent::EncoderPage: return encoderPage_;
        case layout::Parent::SwitchPage: return switchPage_;
        case layout::Parent::ParameterPage: return parameterPage_;
        case layout::Parent::NamesPage: return namesPage_;
        case layout::Parent::TestPage: return testPage_;
    }
    return nullptr;
}

bool NotebookPages::IsPage(const wxWindow* window) const {
    return window && (window == encoderPage_ || window == switchPage_ || window == parameterPage_ || window == namesPage_ ||
                      window == testPage_);
}

bool NotebookPages::TestPageShown() const { return testPage_ && notebook_->GetCurrentPage() == testPage_; }

void NotebookPages::ShowParameterPage() {
    const int page = notebook_->FindPage(parameterPage_);
    if (page != wxNOT_FOUND && notebook_->GetSelection() != page) notebook_->SetSelection(static_cast<std::size_t>(page));
}

void NotebookPages::ShowPageOfSlot(int slot) {
    const int page = notebook_->FindPage(slot <= 4 * kModuleCount ? encoderPage_ : switchPage_);
    if (page != wxNOT_FOUND && notebook_->GetSelection() != page) notebook_->SetSelection(static_cast<std::size_t>(page));
}

}  // namespace velkor
