// When a field's typed edit is complete: the field loses the focus, Enter
// is pressed in it, or the typing pauses.  The window's edit history makes
// one undo step of everything typed until then.
#pragma once

#include <wx/timer.h>

#include <functional>
#include <memory>

class wxTextCtrl;

namespace velkor {

class TypedEdits {
public:
    // Long enough for the digits of one number, short enough that a second
    // thought typed later is an edit of its own.
    static constexpr int kPauseMilliseconds = 1500;

    explicit TypedEdits(std::function<void()> complete);
    ~TypedEdits();
    TypedEdits(const TypedEdits&) = delete;
    TypedEdits& operator=(const TypedEdits&) = delete;
    // Watches a field for the end of its edits.
    void Watch(wxTextCtrl* field);

private:
    void Complete();

    std::function<void()> complete_;
    wxTimer pause_;
    // The fields outlive the window's members: the focus they lose as the
    // window is destroyed reaches nothing of this once it is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
