#include "bench/ShownValues.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "bench/ToolkitLoop.h"
#include "frame/VelkorFrm.h"
#include "frame/VelkorIds.h"

namespace velkor::bench {
namespace {

wxTextCtrl* Field(VelkorFrm& frame, int id) { return wxDynamicCast(frame.FindWindow(id), wxTextCtrl); }

}  // namespace

StartedWindow::StartedWindow() {
    platform_.PlugBoard("/dev/hidraw0", "VK0001A7", ConfiguredImage(ImageVariant::First));
    frame_ = new VelkorFrm(FrameServices{platform_}, nullptr);
    frame_->SetBackgroundColour(MainWindowColour());
    frame_->Show(true);
    Activate(*frame_);
    // A refresh sets what every page shows, as the floor's does: a window
    // whose pages were all shown once.
    frame_->BuildAllPages();
    DrainEvents();
}

StartedWindow::~StartedWindow() { DestroyWindow(frame_); }

ShownValues StartedWindow::Shown() const {
    ShownValues shown;
    for (int s = 1; s <= kSlotCount; ++s) shown.labels[s - 1] = frame_->SlotButton(s)->GetLabel();
    for (int m = 1; m <= kModuleCount; ++m) {
        shown.moduleSelections[m - 1] = wxDynamicCast(frame_->Control(ids::kModuleFunctionChoice[m - 1]), wxChoice)->GetSelection();
        shown.ratioSelections[m - 1] = wxDynamicCast(frame_->Control(ids::kRatioChoice[m - 1]), wxChoice)->GetSelection();
    }
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k)
        shown.switchSelections[k - kFirstSwitch] = wxDynamicCast(frame_->Control(ids::kSwitchFunctionChoice[k - kFirstSwitch]), wxChoice)->GetSelection();
    shown.length = Field(*frame_, ids::WxEdit1)->GetValue();
    shown.space = Field(*frame_, ids::WxEdit2)->GetValue();
    return shown;
}

const ShownValues& ShownFor(ImageVariant variant) {
    static const std::array<ShownValues, 2> shown = [] {
        StartedWindow window;
        std::array<ShownValues, 2> values;
        for (ImageVariant v : {ImageVariant::First, ImageVariant::Second}) {
            window.Frame().Image() = ConfiguredImage(v);
            window.Frame().UpdateButtons();
            values[static_cast<std::size_t>(v)] = window.Shown();
        }
        return values;
    }();
    return shown[static_cast<std::size_t>(variant)];
}

void SetEverything(BareFrame& frame, const ShownValues& shown) {
    for (std::size_t i = 0; i < frame.slotButtons.size(); ++i)
        if (frame.slotButtons[i]) frame.slotButtons[i]->SetLabel(shown.labels[i]);
    for (std::size_t i = 0; i < frame.moduleChoices.size(); ++i)
        if (frame.moduleChoices[i]) frame.moduleChoices[i]->SetSelection(shown.moduleSelections[i]);
    for (std::size_t i = 0; i < frame.switchChoices.size(); ++i)
        if (frame.switchChoices[i]) frame.switchChoices[i]->SetSelection(shown.switchSelections[i]);
    for (std::size_t i = 0; i < frame.ratioChoices.size(); ++i)
        if (frame.ratioChoices[i]) frame.ratioChoices[i]->SetSelection(shown.ratioSelections[i]);
    if (frame.lengthField) frame.lengthField->SetValue(shown.length);
    if (frame.spaceField) frame.spaceField->SetValue(shown.space);
}

}  // namespace velkor::bench
