// The floor of the window benchmarks: a plain wxFrame with the same controls
// as the main window, read from the same layout table (places, sizes, texts,
// items, tooltips and colours), made with plain toolkit calls and nothing of
// the program's behaviour: no event table, no image, no device link.
#pragma once

#include <wx/frame.h>

#include <array>

#include "model/ConfigImage.h"

class wxButton;
class wxChoice;
class wxTextCtrl;

namespace velkor::bench {

class BareFrame : public wxFrame {
public:
    // Which pages get their controls.  The program builds the pages not
    // shown at start when they are first shown; the notebook has all its
    // pages either way.
    enum class Pages { All, FirstOnly };
    explicit BareFrame(Pages built = Pages::All);

    // The controls a refresh sets, numbered as in the main window; those of
    // pages left empty stay nullptr.
    std::array<wxButton*, kSlotCount> slotButtons{};      // slot s at s - 1
    std::array<wxChoice*, kModuleCount> moduleChoices{};  // module m at m - 1
    std::array<wxChoice*, kModuleCount> ratioChoices{};
    std::array<wxChoice*, kSwitchCount> switchChoices{};  // switch k at k - 17
    wxTextCtrl* lengthField = nullptr;
    wxTextCtrl* spaceField = nullptr;
};

// The colour the program gives its main window before showing it.
wxColour MainWindowColour();

}  // namespace velkor::bench
