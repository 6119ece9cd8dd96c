#include "frame/UserLanguage.h"

namespace velkor {

// The toolkit's stock texts are in wxWidgets' own catalogue, which
// UseUserLanguage adds.
void FollowSystemMessageLocale() {}

}  // namespace velkor
