// The frame's life: construction, first activation, closing and shut-down.
#include "frame/VelkorFrm.h"

#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "frame/Accessibility.h"
#include "frame/CompactStyle.h"
#include "frame/VelkorIds.h"
#include "frame/WindowIcon.h"
#include "model/FirmwareVersion.h"

namespace velkor {
namespace {

// The closing window lives until the next idle time, and input typed ahead
// of the close still reaches it; its file commands then find the dialogs
// cancelled rather than destroyed.
class ClosedFileDialogs final : public FileDialogs {
public:
    std::optional<wxString> AskSavePath(const wxString&) override { return std::nullopt; }
    std::optional<wxString> AskOpenPath() override { return std::nullopt; }
};

}  // namespace

VelkorFrm::VelkorFrm(const FrameServices& services, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position, const wxSize& size, long style)
    : link_(services.platform, services.boardLockWait),
      dialogs_(services.fileDialogs),
      questions_(services.questions),
      backups_(services.backups),
      slotQuestions_(services.slotQuestions ? services.slotQuestions : &toolkitSlotQuestions_),
      pages_({[this](layout::Parent of) { return ParentWindow(of); },
              [this](const layout::Control& control) { BuildControl(control); },
              // The icon, which the window manager shows beside the window and
              // not in it, is drawn from its SVG at several sizes: a few
              // milliseconds that need not delay the window's first frame.
              [this] { SetWindowIcon(this); }}) {
    Create(parent, id, title, position, size, style, "frame");
    CreateGUIControls();
    if (!dialogs_) {
        ownDialogs_ = std::make_unique<ToolkitFileDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    if (!questions_) {
        ownQuestions_ = std::make_unique<ToolkitQuestions>(this);
        questions_ = ownQuestions_.get();
    }
    if (!backups_) {
        ownBackups_ = std::make_unique<BackupStore>(BackupStore::DefaultFolder());
        backups_ = ownBackups_.get();
    }
}

VelkorFrm::~VelkorFrm() = default;

wxString VelkorFrm::StatusText() const { return WxStatusBar1->GetStatusText(0); }

void VelkorFrm::SetStatus(const char* text) {
    const wxString status = wxString::FromUTF8(text);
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
    if (changed && show) FitKeySetButton();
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
    static ClosedFileDialogs closedDialogs;
    dialogs_ = &closedDialogs;
    ownDialogs_.reset();  // the file dialogs are top-level windows of their own
    Destroy();
}

bool VelkorFrm::MayClose() {
    if (!HasUnwrittenChanges()) return true;
    switch (questions_->AskBeforeClose()) {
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
