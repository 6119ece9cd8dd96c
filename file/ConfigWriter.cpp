#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "file/AtomicFile.h"
#include "file/ConfigFile.h"
#include "file/DocumentFormat.h"
#include "file/NamesElement.h"

namespace velkor {
namespace {

wxXmlNode* AppendArray(wxXmlNode* root, const NodeFormat& format, const ImageBytes& bytes) {
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, format.name);
    root->AddChild(node);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto* leaf = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("%c%zu", format.letter, i));
        leaf->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString, wxString::Format("%d", bytes[i])));
        node->AddChild(leaf);
    }
    return node;
}

}  // namespace

std::string ConfigurationDocument(const ConfigImage& image, const Annotations& notes) {
    wxLogNull quiet;  // outcomes are reported by the caller, never by a log window
    wxXmlDocument document;
    document.SetVersion("1.0");
    document.SetFileEncoding("UTF-8");
    document.SetFileType(wxTextFileType_Unix);  // LF only, also where the native line end is CR LF
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, kRootNodeName);
    document.SetRoot(root);
    wxXmlNode* last = nullptr;
    for (const NodeFormat& node : kDocumentNodes) last = AppendArray(root, node, image.*node.array);
    if (!notes.Empty()) last->AddChild(NewNamesElement(notes));

    wxMemoryOutputStream stream;
    if (!document.Save(stream, 2)) return {};
    std::string text(static_cast<std::size_t>(stream.GetLength()), '\0');
    stream.CopyTo(text.data(), text.size());
    return notes.Empty() ? text : WithCharacterReferences(text);
}

SaveResult SaveConfiguration(const ConfigImage& image, const std::string& path, ReplaceOnly replace,
                             const Annotations& notes) {
    const std::string text = ConfigurationDocument(image, notes);
    if (text.empty()) return SaveResult::Failed("the document could not be made");
    return WriteFileAtomically(path, text, replace);
}

}  // namespace velkor
