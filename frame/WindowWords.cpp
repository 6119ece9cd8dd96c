#include "frame/WindowWords.h"

#include <wx/intl.h>

#include "frame/KeyStroke.h"
#include "frame/TypedHere.h"

namespace velkor {

WindowWords::WindowWords() : typedHere_(std::make_shared<std::map<int, std::string>>()) {
    words_.translate = [](const char* text) { return wxGetTranslation(wxString::FromUTF8(text)).utf8_string(); };
    words_.keyName = [](std::string_view name) { return TranslatedKeyName(name); };
    words_.typesHere = [cache = typedHere_](std::uint8_t usage, std::uint8_t modifierBits) {
        const int key = modifierBits * 256 + usage;
        auto found = cache->find(key);
        if (found == cache->end()) found = cache->emplace(key, TypesOnThisComputer(usage, modifierBits).utf8_string()).first;
        return found->second;
    };
}

}  // namespace velkor
