// What the window asks about one key slot: the slot menu (right click, or
// the Menu key or Shift+F10 on a focused slot) and the key chooser, which
// sets key strokes the desktop would take before the window sees them
// (Alt+Tab, Alt+F4, Print, Super combinations).  The window asks through
// this interface, so that tests can answer without a modal window.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/KeyStroke.h"

class wxWindow;

namespace velkor {

enum class SlotAction { ChooseKey, Clear, Cancel };

class SlotQuestions {
public:
    virtual ~SlotQuestions() = default;
    // The slot menu at the slot's button; Cancel is offered only while the
    // slot is armed.  Nothing when the menu was closed without a pick.
    virtual std::optional<SlotAction> AskSlotAction(wxWindow* slotButton, bool armed) = 0;
    // A key stroke for the slot, starting from the one it holds; nothing
    // when cancelled.
    virtual std::optional<KeyStroke> AskKeyStroke(wxWindow* parent, const wxString& slotName, KeyStroke current) = 0;
};

class ToolkitSlotQuestions final : public SlotQuestions {
public:
    std::optional<SlotAction> AskSlotAction(wxWindow* slotButton, bool armed) override;
    std::optional<KeyStroke> AskKeyStroke(wxWindow* parent, const wxString& slotName, KeyStroke current) override;
};

// The usage IDs that have a key name, in the order the chooser lists them,
// narrowed to those whose name, long names or text on this computer contain
// filter (any case); a key that types or is called just that comes first.
std::vector<std::uint8_t> KeysMatching(const wxString& filter);

}  // namespace velkor
