#include "frame/pages/ParameterFields.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "frame/Accessibility.h"
#include "frame/ButtonText.h"
#include "frame/WindowColours.h"

namespace velkor {
namespace {

const wxColour kOwnKeysColour = ColourOf(layout::kOwnKeysColour);
const wxColour kHidMacrosColour = ColourOf(layout::kHidMacrosColour);
const wxColour kInvalidFieldColour = ColourOf(layout::kInvalidFieldColour);

}  // namespace

void ParameterFields::Adopt(const layout::Control& c, wxWindow* window, const PageLooks& looks) {
    // What the control was built with: its layout row's text.
    const std::string built = wxGetTranslation(wxString::FromUTF8(c.text)).utf8_string();
    switch (c.role) {
        case layout::Role::Length:
        case layout::Role::Space: {
            const TimingField field = c.role == layout::Role::Length ? TimingField::Length : TimingField::Space;
            auto* control = static_cast<wxTextCtrl*>(window);
            FieldLook shown;
            shown.text = built;
            fields_[Index(field)] = {control, shown};
            typedEdits_.Watch(control);
            WriteField(field, looks.timing[Index(field)]);
            break;
        }
        case layout::Role::KeySet:
            WxButton71 = static_cast<wxButton*>(window);
            keySet_ = KeySetLook{built, {}, KeySetColour::Toolkit};
            WriteKeySet(looks.keySet);
            break;
        case layout::Role::Overrun:
            WxButton72 = static_cast<wxButton*>(window);
            overrun_.reset();
            WriteOverrun(looks.overrun);
            break;
        case layout::Role::FirmwareVersion:
            WxStaticText6 = static_cast<wxStaticText*>(window);
            firmware_ = built;
            WriteFirmware(looks.firmwareVersion);
            break;
        default: break;
    }
}

void ParameterFields::Show(const PageLooks& looks) {
    for (std::size_t f = 0; f < fields_.size(); ++f) WriteField(static_cast<TimingField>(f), looks.timing[f]);
    WriteKeySet(looks.keySet);
    WriteOverrun(looks.overrun);
    WriteFirmware(looks.firmwareVersion);
}

void ParameterFields::WriteField(TimingField field, const FieldLook& look) {
    ShownField& shown = fields_[Index(field)];
    if (!shown.control) return;
    // Without a text event: the value shown is the image's already.
    if (shown.look.text != look.text) shown.control->ChangeValue(wxString::FromUTF8(look.text));
    if (shown.look.valid != look.valid) {
        shown.control->SetBackgroundColour(look.valid ? wxNullColour : kInvalidFieldColour);
        shown.control->Refresh();
    }
    if (shown.look.problem != look.problem) SetAccessibleProblem(shown.control, wxString::FromUTF8(look.problem));
    shown.look = look;
}

void ParameterFields::WriteKeySet(const KeySetLook& look) {
    if (!WxButton71) return;
    if (look.colour != keySet_.colour) {
        // Yellow with dark text in every theme; the own keys' white only in a light one.
        if (look.colour == KeySetColour::HidMacros)
            SetBackgroundWithInk(WxButton71, kHidMacrosColour);
        else if (look.colour == KeySetColour::OwnKeys)
            SetThemedBackground(WxButton71, kOwnKeysColour);
    }
    const bool relabelled = look.label != keySet_.label;
    if (relabelled) SetButtonText(WxButton71, wxString::FromUTF8(look.label));
    if (look.name != keySet_.name) SetAccessibleName(WxButton71, wxString::FromUTF8(look.name));
    keySet_ = look;
    // Else once shown, when the toolkit has its style at hand.
    if (relabelled && wxGetTopLevelParent(WxButton71)->IsShown()) FitKeySetButton();
}

void ParameterFields::FitKeySetButton() {
    // The button keeps its right edge under the table's, where its label
    // ends, and grows into the room to its left.
    const wxRect place = WxButton71->GetRect();
    const int needed = WxButton71->GetBestSize().x;
    if (needed > place.width) WxButton71->SetSize(place.GetRight() + 1 - needed, place.y, needed, place.height);
}

void ParameterFields::WriteOverrun(const OverrunLook& look) {
    if (!WxButton72) return;
    // Its label says ON or OFF; a screen reader hears a toggle, pressed while on.
    if (!overrun_ || overrun_->label != look.label) SetButtonText(WxButton72, wxString::FromUTF8(look.label));
    if (!overrun_ || overrun_->on != look.on) SetAccessiblePressed(WxButton72, look.on);
    overrun_ = look;
}

void ParameterFields::WriteFirmware(const std::string& text) {
    if (!WxStaticText6 || firmware_ == text) return;
    WxStaticText6->SetLabel(wxString::FromUTF8(text));
    firmware_ = text;
}

}  // namespace velkor
