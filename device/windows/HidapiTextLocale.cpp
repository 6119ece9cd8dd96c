#include "device/HidapiTextLocale.h"

namespace velkor {

// hidapi on Windows takes the system's wide strings as they are.
HidapiTextLocale::HidapiTextLocale() = default;
HidapiTextLocale::~HidapiTextLocale() = default;

}  // namespace velkor
