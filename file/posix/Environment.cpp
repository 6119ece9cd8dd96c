#include <cstdlib>

#include "file/Environment.h"

namespace velkor {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : std::string();
}

}  // namespace velkor
