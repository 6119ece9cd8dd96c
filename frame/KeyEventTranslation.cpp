#include "frame/KeyEventTranslation.h"

#include <wx/event.h>

#include "model/ConfigImage.h"

namespace velkor {

std::uint8_t ModifierBitsOf(const wxKeyEvent& event) {
    std::uint8_t bits = 0;
    if (event.AltDown()) bits |= ModifierBit::Alt;
    if (event.RawControlDown()) bits |= ModifierBit::Ctrl;
    if (event.ShiftDown()) bits |= ModifierBit::Shift;
    if (AltGrHeldApart(event)) bits |= ModifierBit::Ctrl | ModifierBit::Alt;
    return bits;
}

}  // namespace velkor
