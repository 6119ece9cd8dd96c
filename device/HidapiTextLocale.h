// hidapi turns the system's UTF-8 texts (serial numbers, error messages) into
// wide strings with mbstowcs, in the calling thread's locale: in the C locale
// a serial number with a non-ASCII character would come back empty, and in a
// legacy 8-bit locale garbled.  While one of these lives, the calling thread
// converts as UTF-8, whatever the user's locale; nothing else changes.
#pragma once

namespace velkor {

class HidapiTextLocale {
public:
    HidapiTextLocale();
    ~HidapiTextLocale();
    HidapiTextLocale(const HidapiTextLocale&) = delete;
    HidapiTextLocale& operator=(const HidapiTextLocale&) = delete;

private:
    void* previous_ = nullptr;  // the thread's locale before, to put back
};

}  // namespace velkor
