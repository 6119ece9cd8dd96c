// The frame's life: construction, first activation, closing and shut-down.
#include "frame/VelkorFrm.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "frame/Accessibility.h"
#include "frame/CompactStyle.h"
#include "frame/VelkorIds.h"
#include "frame/WindowIcon.h"
#include "model/FirmwareVersion.h"

namespace velkor {
VelkorFrm::VelkorFrm(const FrameServices& services, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position, const wxSize& size, long style)
    : link_(services.platform, services.boardLockWait),
      services_(services, this),
      pages_({[this](layout::Parent of) { return ParentWindow(of); },
              [this](const layout::Control& control) { BuildControl(control); },
              // The icon, which the window manager shows beside the window and
              // not in it, is drawn from its SVG at several sizes: a few
              // milliseconds that need not delay the window's first frame.
              [this] { SetWindowIcon(this); }}) {
    NameControlsOnlyByTheirOwnNames();
    Create(parent, id, title, position, size, style, "frame");
    CreateGUIControls();
    // Watching starts before the first discovery, so that no board plugged
    // in between is missed.
    plugging_.Watch(services.boardWatcher, [this] { BoardsChanged(); });
    layoutWatch_ = WhenLayoutChanges([this] {
        for (int slot = 1; slot <= kSlotCount; ++slot) DescribeTyping(slot);
    });
}

VelkorFrm::~VelkorFrm() = default;

wxString VelkorFrm::StatusText() const { return WxStatusBar1->GetStatusText(0); }

void VelkorFrm::SetStatus(const char* text) { SetStatus(wxString::FromUTF8(text)); }

void VelkorFrm::SetStatus(const wxString& status) {
    WxStatusBar1->SetStatusText(status, 0);
    AnnounceStatus(WxStatusBar1, status);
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
        FitKeySetButton();
        // The keyboard starts on the first control it walks, the board list,
        // rather than on a page that shows nothing of its own: once the
        // toolkit has placed its own first focus.
        CallAfter([this] {
            wxWindow* focus = FindFocus();
            if (!focus || !IsDescendant(focus) || wxDynamicCast(focus, wxPanel)) Selection->SetFocus();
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
    // The image is all zero before the first discovery; a found board sets
    // the length as the board would until its own values arrive.
    image_.Configuration.fill(0);
    if (link_.MemberHit() > 0) {
        image_.Configuration[ConfigByte::Length] = kLengthBeforeFirstRead;
        ReadFeatureReports();
    } else {
        image_.Configuration[ConfigByte::Length] = kDefaultLength;
        image_.Configuration[ConfigByte::Space] = kDefaultSpace;
        ShowTimingFields();  // the defaults that a Save or Write would use
        pages_.ShowText(ids::WxStaticText6, kNoFirmwareVersionText);
    }
    // Whatever the start left in the image, the user has changed nothing yet.
    edits_.Settle(image_);
    StartHistoryAfresh();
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
