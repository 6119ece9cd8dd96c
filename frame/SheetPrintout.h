// The sheet on a printer's pages: the title and facts, then each input in use
// as a block of its slots (event, slot, stroke, note) in two columns a page,
// a block never split.  Lengths are in tenths of a millimetre on the paper,
// whatever the printer's resolution.
#pragma once

#include <wx/print.h>

#include <vector>

#include "sheet/Sheet.h"

namespace velkor {

class SheetPrintout : public wxPrintout {
public:
    explicit SheetPrintout(sheet::Sheet sheet);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    bool OnPrintPage(int page) override;

    // Which page (1..) each input's block went on, in the sheet's order.
    const std::vector<int>& PageOfInputs() const { return pageOfInput_; }

private:
    struct Placed {
        std::size_t input;
        int column;
        int y;  // top, in tenths of a mm
    };
    void UsePaperUnits(wxDC& dc);
    int BlockHeight(wxDC& dc, const sheet::SheetInput& input);
    void DrawHeader(wxDC& dc, int& y, bool draw);
    void DrawBlock(wxDC& dc, const sheet::SheetInput& input, int x, int y);
    // A cell's text broken into lines that fit width.
    std::vector<wxString> Wrapped(wxDC& dc, const wxString& text, int width);

    sheet::Sheet sheet_;
    wxSize paper_;  // in tenths of a mm
    int headerHeight_ = 0;
    std::vector<std::vector<Placed>> pages_;
    std::vector<int> pageOfInput_;
};

}  // namespace velkor
