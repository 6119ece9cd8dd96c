// GTK's texts come from its gettext catalogues (bound to UTF-8 by GTK
// itself), which follow LC_MESSAGES; wxWidgets keeps GTK from setting the
// locale at start.
#include <clocale>

#include "frame/UserLanguage.h"

namespace velkor {

void FollowSystemMessageLocale() { std::setlocale(LC_MESSAGES, ""); }  // a locale the system lacks leaves "C"

}  // namespace velkor
