// Where the window's sheet goes: to the system's printing, with a preview,
// or into a file the user picks.  The window asks through this interface,
// so that tests can print to a file and answer the file dialog without a
// human.
#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>

class wxFileDialog;
class wxPrintout;
class wxWindow;

namespace velkor {

enum class SheetFormat { Html, Svg, Csv };

struct SheetExport {
    wxString path;
    SheetFormat format = SheetFormat::Html;
};

class SheetOutput {
public:
    virtual ~SheetOutput() = default;
    // Prints the pages makePrintout draws (a new printout each call: a
    // preview and its print each need one).  False when printing could not
    // start; a print the user cancels is no failure.
    virtual bool Print(const std::function<wxPrintout*()>& makePrintout) = 0;
    // The file to export to and its form, proposing proposedName (without
    // an extension); nothing when cancelled.
    virtual std::optional<SheetExport> AskExportPath(const wxString& proposedName) = 0;
};

// The toolkit's: the print preview, whose Print opens the system's print
// dialog (GTK's, which also prints to a PDF file; Windows' own); and the file
// dialog, one type a form, whose chosen name gets that form's extension.
class ToolkitSheetOutput : public SheetOutput {
public:
    explicit ToolkitSheetOutput(wxWindow* parent) : parent_(parent) {}
    ~ToolkitSheetOutput() override;
    ToolkitSheetOutput(const ToolkitSheetOutput&) = delete;
    ToolkitSheetOutput& operator=(const ToolkitSheetOutput&) = delete;

    bool Print(const std::function<wxPrintout*()>& makePrintout) override;
    std::optional<SheetExport> AskExportPath(const wxString& proposedName) override;

private:
    wxWindow* parent_;
    wxFileDialog* dialog_ = nullptr;
};

// The extension of a form, with its dot: ".html".
const char* ExtensionOf(SheetFormat format);

}  // namespace velkor
