#include "frame/TypedEdits.h"

#include <wx/textctrl.h>

#include <utility>

namespace velkor {

TypedEdits::TypedEdits(std::function<void()> complete) : complete_(std::move(complete)) {
    pause_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Complete(); });
}

TypedEdits::~TypedEdits() { *alive_ = false; }

void TypedEdits::Watch(wxTextCtrl* field) {
    const std::shared_ptr<bool> alive = alive_;
    field->Bind(wxEVT_TEXT, [this, alive](wxCommandEvent& event) {
        event.Skip();
        if (*alive) pause_.StartOnce(kPauseMilliseconds);
    });
    field->Bind(wxEVT_KILL_FOCUS, [this, alive](wxFocusEvent& event) {
        event.Skip();
        if (*alive) Complete();
    });
    field->Bind(wxEVT_KEY_DOWN, [this, alive](wxKeyEvent& event) {
        event.Skip();
        if (*alive && (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)) Complete();
    });
}

void TypedEdits::Complete() {
    pause_.Stop();
    complete_();
}

}  // namespace velkor
