#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "file/AtomicFile.h"
#include "file/ConfigFile.h"
#include "file/DocumentFormat.h"

namespace velkor {
namespace {

void AppendArray(wxXmlNode* root, const NodeFormat& format, const ImageBytes& bytes) {
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, format.name);
    root->AddChild(node);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto* leaf = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("%c%zu", format.letter, i));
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
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, kRootNodeName);
    document.SetRoot(root);
    for (const NodeFormat& node : kDocumentNodes) AppendArray(root, node, image.*node.array);

    wxMemoryOutputStream stream;
    if (!document.Save(stream, 2)) return {};
    std::string text(static_cast<std::size_t>(stream.GetLength()), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

SaveResult SaveConfiguration(const ConfigImage& image, const std::string& path, ReplaceOnly replace) {
    const std::string text = ConfigurationDocument(image);
    if (text.empty()) return SaveResult::Failed("the document could not be made");
    return WriteFileAtomically(path, text, replace);
}

}  // namespace velkor
