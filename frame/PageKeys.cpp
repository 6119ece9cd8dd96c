#include "frame/PageKeys.h"

#include <wx/notebook.h>

#include "frame/pages/TestPage.h"

namespace velkor {
namespace {

constexpr std::uint8_t kTab = 0x2B;
constexpr std::uint8_t kPageUp = 0x4B;
constexpr std::uint8_t kDelete = 0x4C;
constexpr std::uint8_t kPageDown = 0x4E;

}  // namespace

const std::vector<PageKeyStroke>& PageKeyStrokes() {
    static const std::vector<PageKeyStroke> keys = {
        {{ModifierBit::Ctrl, kPageUp}, PageKey::Previous},
        {{ModifierBit::Ctrl, kPageDown}, PageKey::Next},
        {{ModifierBit::Ctrl, kTab}, PageKey::Next},
        {{ModifierBit::Ctrl | ModifierBit::Shift, kTab}, PageKey::Previous},
        {{ModifierBit::Ctrl, kDelete}, PageKey::ClearTest},
    };
    return keys;
}

PageKey PageKeyOf(const KeyStroke& stroke) {
    for (const PageKeyStroke& key : PageKeyStrokes())
        if (key.stroke.modifierBits == stroke.modifierBits && key.stroke.usage == stroke.usage) return key.key;
    return PageKey::None;
}

std::vector<int> SlotsHoldingPageKeys(const ConfigImage& image) {
    std::vector<int> slots;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        if (PageKeyOf({image.Modifier[i], image.UsageID[i]}) != PageKey::None) slots.push_back(slot);
    }
    return slots;
}

void TurnPage(wxNotebook* notebook, PageKey key) {
    const int count = static_cast<int>(notebook->GetPageCount());
    const int current = notebook->GetSelection();
    if (count == 0 || current == wxNOT_FOUND || (key != PageKey::Previous && key != PageKey::Next)) return;
    const int step = key == PageKey::Next ? 1 : count - 1;
    notebook->SetSelection(static_cast<std::size_t>((current + step) % count));  // sends the page-change events
    // The focus goes into the page, so that a screen reader names the page
    // and the control it lands on.  On the Test page every key is a stroke
    // wherever the focus is: its tab takes it, and the page says what its
    // keys do.
    wxWindow* shown = notebook->GetCurrentPage();
    if (dynamic_cast<TestPage*>(shown))
        notebook->SetFocus();
    else
        shown->SetFocus();
}

}  // namespace velkor
