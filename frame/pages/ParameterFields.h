// The Parameters page and the key-set button below the notebook: the two
// timing fields, the overrun toggle, the firmware version, and the key set.
// Written from their looks; what the user types is taken from the field and
// kept as what it shows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "frame/TypedEdits.h"
#include "frame/layout/WindowLayout.h"
#include "frame/looks/PageLooks.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace velkor {

class ParameterFields {
public:
    // typedEditComplete: a field's typed edit is complete (see TypedEdits).
    explicit ParameterFields(std::function<void()> typedEditComplete) : typedEdits_(std::move(typedEditComplete)) {}

    // A control just built: it shows its look at once.
    void Adopt(const layout::Control& control, wxWindow* window, const PageLooks& looks);
    void Show(const PageLooks& looks);
    // The user typed: the field shows it already.
    void Took(TimingField field, const std::string& text) { fields_[Index(field)].look.text = text; }

    wxTextCtrl* Field(TimingField field) const { return fields_[Index(field)].control; }
    // The longer label may not fit where the system's font is wider than the
    // layout's: once the window is shown, the button grows to its left.
    void FitKeySetButton();

private:
    static std::size_t Index(TimingField field) { return static_cast<std::size_t>(field); }
    void WriteField(TimingField field, const FieldLook& look);
    void WriteKeySet(const KeySetLook& look);
    void WriteOverrun(const OverrunLook& look);
    void WriteFirmware(const std::string& text);

    struct ShownField {
        wxTextCtrl* control = nullptr;  // nullptr until its page is built
        FieldLook look;
    };
    std::array<ShownField, kTimingFieldCount> fields_;
    wxButton* WxButton71 = nullptr;  // the key set
    KeySetLook keySet_;
    wxButton* WxButton72 = nullptr;  // overrun
    std::optional<OverrunLook> overrun_;
    wxStaticText* WxStaticText6 = nullptr;  // the firmware version
    std::string firmware_;
    TypedEdits typedEdits_;
};

}  // namespace velkor
