#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <charconv>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

#include "file/ConfigFile.h"
#include "file/DocumentFormat.h"
#include "file/NamesElement.h"
#include "file/SmallFile.h"
#include "model/TextToByte.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

// Whether name is the letter followed by index in decimal without leading
// zeros.  Compared character by character: formatting the expected name and
// comparing a wxString with that narrow string (which converts it first) cost
// a fifth of the whole read for 192 elements.
bool IsElementName(const wxString& name, char letter, std::size_t index) {
    char digits[24];  // any std::size_t in decimal
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), index);
    if (error != std::errc()) return false;
    const auto digitCount = static_cast<std::size_t>(end - digits);
    if (name.length() != 1 + digitCount || name[0] != letter) return false;
    for (std::size_t i = 0; i < digitCount; ++i)
        if (name[i + 1] != digits[i]) return false;
    return true;
}

// Stores the children named letter0, letter1, ... in document order; any
// other child is passed over.  Returns how many matched (a 65th counts but is
// not stored, so the caller's count check fails).
std::size_t MatchElements(const wxXmlNode& node, char letter, ImageBytes& target) {
    std::size_t count = 0;
    for (const wxXmlNode* child = node.GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || !IsElementName(child->GetName(), letter, count)) continue;
        if (count < target.size()) {
            target[count] = TextToByte(child->GetNodeContent().utf8_string());
        }
        ++count;
    }
    return count;
}

LoadOutcome ReadDocument(const wxXmlDocument& document, ConfigImage& image, bool& heldConfiguration,
                         Annotations* notes) {
    const wxXmlNode* root = document.GetRoot();
    if (!root || root->GetName() != kRootNodeName) return LoadOutcome::NoArraysNode;

    // Fill a copy: the live image changes only once the whole file has loaded.
    ConfigImage loaded = image;
    Annotations loadedNotes;
    heldConfiguration = false;
    const wxXmlNode* current = root->GetChildren();
    while (current) {
        for (const NodeFormat& node : kDocumentNodes) {
            if (!current || current->GetName() != node.name) return node.missing;
            if (MatchElements(*current, node.letter, loaded.*node.array) != kImageArraySize) return node.badCount;
            // The configuration that loads is the last one in the file, and
            // so are its names.
            if (notes && &node == &kDocumentNodes[std::size(kDocumentNodes) - 1])
                loadedNotes = ReadNamesElement(*current);
            current = current->GetNext();
        }
        heldConfiguration = true;
    }
    image = loaded;
    if (notes) *notes = std::move(loadedNotes);
    return LoadOutcome::Loaded;
}

// The end of the first `close` at or after from, or npos.
std::size_t After(std::string_view text, std::size_t from, std::string_view close) {
    const std::size_t at = text.find(close, from);
    return at == std::string_view::npos ? at : at + close.size();
}

// Whether the document has a document type declaration or refers to an
// entity ("&v;", "&lt;").  A written file has neither, and an entity's text
// never reaches the element's content here, so "&v;" would load as 0.
// Character references ("&#32;") stand for exactly one character and stay
// allowed.  Comments, CDATA sections and processing instructions may hold
// these characters as plain text.
bool DeclaresOrReferencesEntities(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = text.find_first_of("<&", at);
        if (next == std::string_view::npos) return false;
        const std::string_view rest = text.substr(next);
        if (rest[0] == '&') {
            if (rest.substr(0, 2) != "&#") return true;
            at = next + 2;
            continue;
        }
        if (rest.substr(0, 4) == "<!--") at = After(text, next + 4, "-->");
        else if (rest.substr(0, 9) == "<![CDATA[") at = After(text, next + 9, "]]>");
        else if (rest.substr(0, 2) == "<?") at = After(text, next + 2, "?>");
        else if (rest.substr(0, 2) == "<!") return true;  // <!DOCTYPE, the only other declaration
        else at = next + 1;
    }
    return false;  // an unclosed comment and the like: the parser refuses it
}

// A written file is about 3.5 KB.  wxXmlNode frees its children recursively,
// also when a parse fails, so some 150,000 nested elements overflow an 8 MB
// stack; a document of this size nests at most about 22,000 deep.
constexpr std::size_t kLargestDocument = 64 * 1024;

}  // namespace

const char* LoadOutcomeText(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::Loaded: return N_(" Configuration file successfully loaded");
        case LoadOutcome::CannotLoadFile: return N_(" Can't load file");
        case LoadOutcome::NoArraysNode: return N_(" Can't find node 'Arrays' in file");
        case LoadOutcome::NoConfigurationNode: return N_(" Can't find node 'Configuration' in file");
        case LoadOutcome::NoModifierNode: return N_(" Can't find node 'Modifier' in file");
        case LoadOutcome::NoUsageIDNode: return N_(" Can't find node 'UsageID' in file");
        case LoadOutcome::ConfigurationCount: return N_(" Incorrect number of elements in node 'Configuration'");
        case LoadOutcome::ModifierCount: return N_(" Incorrect number of elements in node 'Modifier'");
        case LoadOutcome::UsageIDCount: return N_(" Incorrect number of elements in node 'UsageID'");
    }
    return N_(" Can't load file");
}

LoadOutcome LoadConfiguration(const std::string& path, ConfigImage& image, bool* heldConfiguration, std::string* reason,
                              Annotations* notes) {
    // Read once, whole and bounded: a file that changes meanwhile is either
    // read as it was or refused, and a FIFO or device never blocks the read.
    std::string bytes;
    if (!ReadSmallFile(path, kLargestDocument, bytes, reason)) return LoadOutcome::CannotLoadFile;
    return LoadConfigurationFromMemory(bytes.data(), bytes.size(), image, heldConfiguration, reason, notes);
}

LoadOutcome LoadConfigurationFromMemory(const void* data, std::size_t size, ConfigImage& image,
                                        bool* heldConfiguration, std::string* reason, Annotations* notes) {
    wxLogNull quiet;  // the outcome text is the only report
    const auto cannotLoad = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return LoadOutcome::CannotLoadFile;
    };
    if (size > kLargestDocument) return cannotLoad(TooLargeReason(kLargestDocument));
    if (DeclaresOrReferencesEntities(std::string_view(static_cast<const char*>(data), size)))
        return cannotLoad("the document declares or uses entities");
    wxMemoryInputStream stream(data, size);
    wxXmlDocument document;
    if (!document.Load(stream, "UTF-8", 0) || !document.IsOk()) return cannotLoad("not a well-formed XML document");
    bool held = false;
    const LoadOutcome outcome = ReadDocument(document, image, held, notes);
    if (heldConfiguration) *heldConfiguration = held;
    return outcome;
}

}  // namespace velkor
