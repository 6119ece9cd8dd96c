// The frame's life: construction, first activation, closing and shut-down;
// and its looks, written to the pages from the image and the state.
#include "frame/VelkorFrm.h"
#include "frame/pages/NamesPage.h"

#include <wx/choice.h>
#include <wx/panel.h>

#include "frame/Accessibility.h"
#include "frame/CompactStyle.h"
#include "frame/WindowIcon.h"
#include "keymap/DesktopSystem.h"

namespace velkor {
VelkorFrm::VelkorFrm(const FrameServices& services, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position, const wxSize& size, long style)
    : link_(services.platform, services.boardLockWait),
      services_(services, this),
      looks_(LooksOf(image_, notes_, state_, SlotArming::kNone, words_.Get())),
      pages_({[this](layout::Parent of) { return book_.Parent(of); },
              [this](const layout::Control& control) { return BuildControl(control); },
              // The icon, which the window manager shows beside the window and
              // not in it, is drawn from its SVG at several sizes: a few
              // milliseconds that need not delay the window's first frame.
              // So are the marks of strokes that may not arrive.
              [this] {
                  SetWindowIcon(this);
                  slots_.ShowMarks(looks_.slots);
              }}) {
    NameControlsOnlyByTheirOwnNames();
    Create(parent, id, title, position, size, style, "frame");
    KeepCompact(this);
    CreateGUIControls();
    // Watching starts before the first discovery, so that no board plugged
    // in between is missed.
    plugging_.Watch(services.boardWatcher, [this] { BoardsChanged(); });
    layoutWatch_ = WhenLayoutChanges([this] {
        words_.LayoutChanged();
        ShowLooks();
    });
}

VelkorFrm::~VelkorFrm() = default;

void VelkorFrm::SetStatus(const wxString& status) { status_.Show(status); }

void VelkorFrm::ShowLooks() {
    // A key must not land in a slot the user can no longer use: one that a
    // function or the key set has just locked is disarmed.
    const int armed = KeyButton.Armed();
    if (state_.LockedSinceAsked(armed)) {
        CancelArming();  // which shows the looks
        return;
    }
    looks_ = LooksOf(image_, notes_, state_, armed, words_.Get(), SlotFindingsOf(CheckShownStrokes(), notes_, words_.Get()));
    slots_.Show(looks_.slots);
    // Anything after the start (a Read, a Load, an edit) shows them at once.
    if (InitFlag && !startingUp_) slots_.ShowMarks(looks_.slots);
    inputs_.Show(looks_);
    parameters_.Show(looks_);
    if (NamesPage* names = book_.Names()) names->ShowLook(looks_.names);
}

StrokeCheck VelkorFrm::CheckShownStrokes() const {
    // The desktop this window runs on, and Ctrl+Alt as AltGr in the layout in use.
    const auto layout = LayoutInUse();
    return CheckStrokes(image_, DesktopSystem(), {layout.get(), layout ? layout->Name() : std::string()});
}

wxString VelkorFrm::WithStrokesLeft(const wxString& status) const {
    const auto left = static_cast<int>(FindingsLeft(CheckShownStrokes(), notes_).size());
    if (left == 0) return status;
    // TRANSLATORS: a status text (with its leading space), then how many strokes the stroke check found.
    return wxString::Format(wxPLURAL("%s; %d stroke may not reach the program: Check strokes on the Parameter page says why",
                                     "%s; %d strokes may not reach the program: Check strokes on the Parameter page says why",
                                     left),
                            status, left);
}

void VelkorFrm::UpdateButtons() {
    state_.ShowImage(image_);
    ShowLooks();
}

bool VelkorFrm::Show(bool show) {
    // Windows delivers the first activation inside the first show, before
    // anything is painted.  GTK activates the window only once it is on the
    // screen; running the activation here keeps the Windows order, and the
    // window appears with the board's configuration in place instead of
    // empty and then laid out a second time.
    if (show) FirstActivation();
    if (show && !IsShown()) CentreWhenShown(this);
    const bool changed = wxFrame::Show(show);
    if (changed && show) {
        parameters_.FitKeySetButton();
        // The keyboard starts on the first control it walks, the board list,
        // rather than on a page that shows nothing of its own: once the
        // toolkit has placed its own first focus.
        CallAfter([this] {
            wxWindow* focus = FindFocus();
            if (!focus || !IsDescendant(focus) || wxDynamicCast(focus, wxPanel)) commands_.BoardList()->SetFocus();
        });
    }
    return changed;
}

void VelkorFrm::VelkorFrmActivate(wxActivateEvent& event) {
    event.Skip();  // the toolkit still restores the focus inside the window
    FirstActivation();
}

void VelkorFrm::FirstActivation() {
    if (InitFlag) return;
    HIDInit();
    InitFlag = 1;
    startingUp_ = true;
    // The image is all zero before the first discovery; a found board sets
    // the length as the board would until its own values arrive.
    image_.Configuration.fill(0);
    if (link_.MemberHit() > 0) {
        image_.Configuration[ConfigByte::Length] = kLengthBeforeFirstRead;
        ReadFeatureReports();
    } else {
        image_.Configuration[ConfigByte::Length] = kDefaultLength;
        image_.Configuration[ConfigByte::Space] = kDefaultSpace;
        state_.ShowTiming();  // the defaults that a Save or Write would use
        state_.NoBoardAtStart();
        ShowLooks();
    }
    // Whatever the start left in the image, the user has changed nothing yet.
    edits_.Settle(Shown());
    StartHistoryAfresh();
    startingUp_ = false;
}

void VelkorFrm::ShutDown() {
    link_.Close();
    services_.CloseDialogs();
    Destroy();
}

bool VelkorFrm::MayClose() {
    if (!HasUnwrittenChanges()) return true;
    switch (services_.Ask().AskBeforeClose()) {
        case CloseAnswer::Write:
            return WriteToBoard();
        case CloseAnswer::Discard:
            return true;
        case CloseAnswer::Cancel:
            break;
    }
    return false;
}

void VelkorFrm::OnClose(wxCloseEvent& event) {
    // A close that cannot be vetoed (the session ends) still closes.
    if (!MayClose() && event.CanVeto()) {
        event.Veto();
        return;
    }
    ShutDown();
}

void VelkorFrm::WxButton4Click(wxCommandEvent&) {
    if (MayClose()) ShutDown();
}

}  // namespace velkor
