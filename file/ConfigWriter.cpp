#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "file/AtomicFile.h"
#include "file/ConfigFile.h"

namespace velkor {
namespace {

// The three nodes of the document and the letter of their elements.
void AppendArray(wxXmlNode* root, const char* nodeName, char letter, const ImageBytes& bytes) {
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, nodeName);
    root->AddChild(node);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto* leaf = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("%c%zu", letter, i));
        leaf->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString, wxString::Format("%d", bytes[i])));
        node->AddChild(leaf);
    }
}

}  // namespace

std::string ConfigurationDocument(const ConfigImage& image) {
    wxLogNull quiet;  // outcomes are reported by the caller, never by a log window
    wxXmlDocument document;
    document.SetVersion("1.0");
    document.SetFileEncoding("UTF-8");
    document.SetFileType(wxTextFileType_Unix);  // LF only, also where the native line end is CR LF
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Arrays");
    document.SetRoot(root);
    AppendArray(root, "Configuration", 'c', image.Configuration);
    AppendArray(root, "Modifier", 'm', image.Modifier);
    AppendArray(root, "UsageID", 'u', image.UsageID);

    wxMemoryOutputStream stream;
    if (!document.Save(stream, 2)) return {};
    std::string text(static_cast<std::size_t>(stream.GetLength()), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

bool SaveConfiguration(const ConfigImage& image, const std::string& path) {
    const std::string text = ConfigurationDocument(image);
    if (text.empty()) return false;
    return WriteFileAtomically(path, text);
}

}  // namespace velkor
