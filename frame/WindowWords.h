// The words of the window's looks: its catalogue, the key names in the
// user's language, and what a key types in the keyboard layout in use, which
// is asked once per stroke until the layout changes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "frame/looks/PageLooks.h"

namespace velkor {

class WindowWords {
public:
    WindowWords();
    const Words& Get() const { return words_; }
    // What keys type is asked anew.
    void LayoutChanged() { typedHere_->clear(); }

private:
    std::shared_ptr<std::map<int, std::string>> typedHere_;  // by modifier bits * 256 + usage
    Words words_;
};

}  // namespace velkor
