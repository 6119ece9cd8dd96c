// Asking the user for a file to save to or load from.  The window asks
// through this interface, so that tests can answer without a modal dialog.
#pragma once

#include <wx/string.h>

#include <optional>

class wxFileDialog;
class wxWindow;

namespace velkor {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The full path to save to, proposing proposedName; nothing when cancelled.
    virtual std::optional<wxString> AskSavePath(const wxString& proposedName) = 0;
    // The full path of a file to load; nothing when cancelled.
    virtual std::optional<wxString> AskOpenPath() = 0;
};

// The toolkit's dialogs, made on first use and reused, so that each keeps its
// folder between uses.  A chosen name without an extension gets ".xml", and
// the overwrite question is asked for the name that is actually written.
class ToolkitFileDialogs : public FileDialogs {
public:
    explicit ToolkitFileDialogs(wxWindow* parent) : parent_(parent) {}
    ~ToolkitFileDialogs() override;
    ToolkitFileDialogs(const ToolkitFileDialogs&) = delete;
    ToolkitFileDialogs& operator=(const ToolkitFileDialogs&) = delete;

    std::optional<wxString> AskSavePath(const wxString& proposedName) override;
    std::optional<wxString> AskOpenPath() override;

private:
    // Both dialogs start where the last Save or Load went.
    const wxString& CurrentFolder();

    wxWindow* parent_;
    wxString folder_;
    wxFileDialog* SaveDialog = nullptr;
    wxFileDialog* OpenDialog = nullptr;
};

}  // namespace velkor
