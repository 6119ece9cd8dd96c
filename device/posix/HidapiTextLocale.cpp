#include "device/HidapiTextLocale.h"

#include <locale.h>

namespace velkor {
namespace {

// Made once and kept: a locale object costs an allocation and a lookup.
// Only the character type is UTF-8; everything else stays "C", so hidapi's
// error texts come in English, as the rest of the program's texts do.
locale_t Utf8CharacterType() {
    static const locale_t utf8 = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return made ? made : newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(nullptr));
    }();
    return utf8;
}

}  // namespace

// Without a UTF-8 locale on the system the thread keeps its own.
HidapiTextLocale::HidapiTextLocale() {
    if (const locale_t utf8 = Utf8CharacterType()) previous_ = uselocale(utf8);
}

HidapiTextLocale::~HidapiTextLocale() {
    if (previous_) uselocale(static_cast<locale_t>(previous_));
}

}  // namespace velkor
