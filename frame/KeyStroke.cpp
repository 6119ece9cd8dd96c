#include "frame/KeyStroke.h"

#include <wx/intl.h>
#include <wx/string.h>

#include "frame/KeyEventTranslation.h"
#include "frame/UserLanguage.h"
#include "model/KeyLabel.h"
#include "model/KeyTables.h"

namespace velkor {

std::string TranslatedKeyName(std::string_view name) {
    if (name.empty()) return {};
    // Only velkor's own catalogue: the toolkit's names keys its own way
    // ("Bild↑" for PgUp), and a slot's label is what the board stores.
    return wxGetTranslation(wxString::FromUTF8(name.data(), name.size()), kCatalogueDomain).utf8_string();
}

DecodedKeyStroke DecodeKeyStroke(const wxKeyEvent& event) {
    const KeyPress key = TranslateKeyPress(event);
    const std::uint8_t bits = ModifierBitsOf(event);
    return {key.modifierAlone, key.virtualKey, {bits, UsageForVirtualKey(key.virtualKey)},
            ComposeLabel(bits, TranslatedKeyName(NameForVirtualKey(key.virtualKey)))};
}

}  // namespace velkor
