#include <windows.h>

#include <vector>

#include "file/Environment.h"
#include "file/WideText.h"

namespace velkor {

std::string EnvironmentValue(const char* name) {
    std::wstring wideName;
    for (const char* c = name; *c; ++c) wideName += static_cast<wchar_t>(*c);  // names are ASCII
    const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (length == 0) return std::string();
    std::vector<wchar_t> value(length);
    const DWORD written = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), length);
    if (written == 0 || written >= length) return std::string();
    return WideToUtf8(std::wstring_view(value.data(), written));
}

}  // namespace velkor
