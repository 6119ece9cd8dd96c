#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include <charconv>
#include <iterator>
#include <system_error>

#include "file/ConfigFile.h"
#include "file/DocumentFormat.h"
#include "model/TextToByte.h"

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

LoadOutcome ReadDocument(const wxXmlDocument& document, ConfigImage& image) {
    const wxXmlNode* root = document.GetRoot();
    if (!root || root->GetName() != kRootNodeName) return LoadOutcome::NoArraysNode;

    // Fill a copy: the live image changes only once the whole file has loaded.
    ConfigImage loaded = image;
    const wxXmlNode* current = root->GetChildren();
    while (current) {
        for (const NodeFormat& node : kDocumentNodes) {
            if (!current || current->GetName() != node.name) return node.missing;
            if (MatchElements(*current, node.letter, loaded.*node.array) != kImageArraySize) return node.badCount;
            current = current->GetNext();
        }
    }
    image = loaded;
    return LoadOutcome::Loaded;
}

// A written file is about 3.5 KB.  wxXmlNode frees its children recursively,
// also when a parse fails, so some 150,000 nested elements overflow an 8 MB
// stack; a document of this size nests at most about 22,000 deep.
constexpr wxFileOffset kLargestDocument = 64 * 1024;

LoadOutcome LoadFrom(wxInputStream& stream, ConfigImage& image) {
    if (!stream.IsOk()) return LoadOutcome::CannotLoadFile;
    const wxFileOffset length = stream.GetLength();
    if (length == wxInvalidOffset || length > kLargestDocument) return LoadOutcome::CannotLoadFile;
    wxXmlDocument document;
    if (!document.Load(stream, "UTF-8", 0) || !document.IsOk()) return LoadOutcome::CannotLoadFile;
    return ReadDocument(document, image);
}

}  // namespace

const char* LoadOutcomeText(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::Loaded: return " Configuration file successfully loaded";
        case LoadOutcome::CannotLoadFile: return " Can't load file";
        case LoadOutcome::NoArraysNode: return " Can't find node 'Arrays' in file";
        case LoadOutcome::NoConfigurationNode: return " Can't find node 'Configuration' in file";
        case LoadOutcome::NoModifierNode: return " Can't find node 'Modifier' in file";
        case LoadOutcome::NoUsageIDNode: return " Can't find node 'UsageID' in file";
        case LoadOutcome::ConfigurationCount: return " Incorrect number of elements in node 'Configuration'";
        case LoadOutcome::ModifierCount: return " Incorrect number of elements in node 'Modifier'";
        case LoadOutcome::UsageIDCount: return " Incorrect number of elements in node 'UsageID'";
    }
    return " Can't load file";
}

LoadOutcome LoadConfiguration(const std::string& path, ConfigImage& image) {
    wxLogNull quiet;  // the outcome text is the only report
    if (!wxFileName::FileExists(wxString::FromUTF8(path))) return LoadOutcome::CannotLoadFile;
    wxFileInputStream stream(wxString::FromUTF8(path));
    return LoadFrom(stream, image);
}

LoadOutcome LoadConfigurationFromMemory(const void* data, std::size_t size, ConfigImage& image) {
    wxLogNull quiet;
    wxMemoryInputStream stream(data, size);
    return LoadFrom(stream, image);
}

}  // namespace velkor
