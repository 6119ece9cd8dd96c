#include "frame/SheetPrintout.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>

#include <algorithm>

namespace velkor {
namespace {

// Tenths of a millimetre.
constexpr int kMargin = 100;
constexpr int kColumnGap = 50;
constexpr int kBlockGap = 16;
constexpr int kPadding = 10;
constexpr int kTitleSize = 50;    // about 14 pt
constexpr int kHeadingSize = 31;  // about 9 pt
constexpr int kTextSize = 27;     // about 7.5 pt
constexpr int kLineHeight = 36;
// The columns of a block, as shares of its width in hundredths.
constexpr int kEventShare = 25, kSlotShare = 7, kStrokeShare = 28;

wxFont FontOfSize(int tenthsOfMm, bool bold) {
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS).Bold(bold));
    font.SetPixelSize(wxSize(0, tenthsOfMm));
    return font;
}

wxString Text(const std::string& utf8) { return wxString::FromUTF8(utf8); }

wxString HeadingOf(const sheet::SheetInput& input) {
    wxString heading = Text(input.heading);
    if (!input.name.empty()) heading += wxString::FromUTF8(" \u2014 ") + Text(input.name);
    heading += " (" + Text(input.function);
    if (!input.ratio.empty()) heading += ", " + Text(input.ratio);
    return heading + ")";
}

}  // namespace

SheetPrintout::SheetPrintout(sheet::Sheet sheet) : wxPrintout(wxString::FromUTF8(sheet.title)), sheet_(std::move(sheet)) {}

void SheetPrintout::UsePaperUnits(wxDC& dc) {
    int width = 0, height = 0;
    GetPageSizeMM(&width, &height);
    paper_ = wxSize(width * 10, height * 10);
    FitThisSizeToPaper(paper_);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
}

std::vector<wxString> SheetPrintout::Wrapped(wxDC& dc, const wxString& text, int width) {
    std::vector<wxString> lines;
    wxString line;
    // Word by word; a word wider than the cell is broken where it must be.
    for (const wxString& word : wxSplit(text, ' ', '\0')) {
        const wxString tried = line.empty() ? word : line + " " + word;
        if (dc.GetTextExtent(tried).x <= width || line.empty()) {
            line = tried;
        } else {
            lines.push_back(line);
            line = word;
        }
        while (dc.GetTextExtent(line).x > width && line.length() > 1) {
            std::size_t fits = line.length() - 1;
            while (fits > 1 && dc.GetTextExtent(line.Left(fits)).x > width) --fits;
            lines.push_back(line.Left(fits));
            line = line.Mid(fits);
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

int SheetPrintout::BlockHeight(wxDC& dc, const sheet::SheetInput& input) {
    const int width = (paper_.x - 2 * kMargin - kColumnGap) / 2 - 2 * kPadding;
    dc.SetFont(FontOfSize(kTextSize, false));
    int height = 2 * kPadding + kLineHeight * 2;  // heading and column names
    for (const sheet::SheetSlot& slot : input.slots) {
        const std::size_t stroke = Wrapped(dc, Text(StrokeText(sheet_, slot)), width * kStrokeShare / 100).size();
        const std::size_t note = Wrapped(dc, Text(slot.note), width * (100 - kEventShare - kSlotShare - kStrokeShare) / 100).size();
        height += kLineHeight * static_cast<int>(std::max(stroke, note));
    }
    return height;
}

void SheetPrintout::DrawHeader(wxDC& dc, int& y, bool draw) {
    dc.SetFont(FontOfSize(kTitleSize, true));
    if (draw) dc.DrawText(Text(sheet_.title), kMargin, y);
    y += kTitleSize * 14 / 10;
    dc.SetFont(FontOfSize(kTextSize, false));
    wxString facts;
    for (const std::string& fact : sheet_.facts) facts += (facts.empty() ? "" : wxString::FromUTF8("  \u00B7  ")) + Text(fact);
    for (const wxString& line : Wrapped(dc, facts, paper_.x - 2 * kMargin)) {
        if (draw) dc.DrawText(line, kMargin, y);
        y += kLineHeight;
    }
    if (!sheet_.keySetWarning.empty()) {
        dc.SetFont(FontOfSize(kTextSize, true));
        y += kPadding;
        if (draw) dc.DrawText(Text(sheet_.keySetWarning), kMargin, y);
        y += kLineHeight;
    }
    y += kBlockGap;
}

void SheetPrintout::OnPreparePrinting() {
    wxDC* dc = GetDC();
    if (!dc) return;
    UsePaperUnits(*dc);
    int y = kMargin;
    DrawHeader(*dc, y, false);  // measured only: no page has started
    headerHeight_ = y - kMargin;
    pages_.assign(1, {});
    pageOfInput_.clear();
    int column = 0;
    int top = kMargin + headerHeight_;
    y = top;
    for (std::size_t i = 0; i < sheet_.inputs.size(); ++i) {
        const int height = BlockHeight(*dc, sheet_.inputs[i]);
        const bool fits = y + height <= paper_.y - kMargin;
        if (!fits && y > top) {  // a block taller than a column goes on one of its own, cut at its foot
            if (++column == 2) {
                column = 0;
                pages_.emplace_back();
                top = kMargin;
            }
            y = top;
        }
        pages_.back().push_back({i, column, y});
        pageOfInput_.push_back(static_cast<int>(pages_.size()));
        y += height + kBlockGap;
    }
}

bool SheetPrintout::HasPage(int page) { return page >= 1 && page <= static_cast<int>(pages_.size()); }

void SheetPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
    *minPage = *selPageFrom = 1;
    *maxPage = *selPageTo = static_cast<int>(pages_.size());
}

void SheetPrintout::DrawBlock(wxDC& dc, const sheet::SheetInput& input, int x, int y) {
    const int width = (paper_.x - 2 * kMargin - kColumnGap) / 2;
    const int inner = width - 2 * kPadding;
    const int columns[] = {x + kPadding, x + kPadding + inner * kEventShare / 100,
                           x + kPadding + inner * (kEventShare + kSlotShare) / 100,
                           x + kPadding + inner * (kEventShare + kSlotShare + kStrokeShare) / 100};
    const int height = BlockHeight(dc, input);
    dc.SetPen(wxPen(*wxBLACK, 3));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x, y, width, height);
    int line = y + kPadding;
    dc.SetFont(FontOfSize(kHeadingSize, true));
    dc.DrawText(HeadingOf(input), columns[0], line);
    line += kLineHeight;
    dc.SetFont(FontOfSize(kTextSize * 8 / 10, false).Italic());
    const std::string names[] = {sheet_.eventHeading, sheet_.slotHeading, sheet_.strokeHeading, sheet_.noteHeading};
    for (std::size_t c = 0; c < 4; ++c) dc.DrawText(Text(names[c]), columns[c], line + kLineHeight / 5);
    line += kLineHeight;
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.DrawLine(columns[0], line, x + width - kPadding, line);
    dc.SetFont(FontOfSize(kTextSize, false));
    for (const sheet::SheetSlot& slot : input.slots) {
        const auto stroke = Wrapped(dc, Text(StrokeText(sheet_, slot)), columns[3] - columns[2] - kPadding);
        const auto note = Wrapped(dc, Text(slot.note), x + width - kPadding - columns[3]);
        dc.DrawText(Text(slot.event), columns[0], line);
        const wxString number = wxString::Format("%d", slot.slot);
        dc.DrawText(number, columns[2] - kPadding - dc.GetTextExtent(number).x, line);
        for (std::size_t i = 0; i < stroke.size(); ++i) dc.DrawText(stroke[i], columns[2], line + kLineHeight * static_cast<int>(i));
        for (std::size_t i = 0; i < note.size(); ++i) dc.DrawText(note[i], columns[3], line + kLineHeight * static_cast<int>(i));
        line += kLineHeight * static_cast<int>(std::max(stroke.size(), note.size()));
    }
}

bool SheetPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) return false;
    UsePaperUnits(*dc);
    if (page == 1) {
        int y = kMargin;
        DrawHeader(*dc, y, true);
    }
    const int width = (paper_.x - 2 * kMargin - kColumnGap) / 2;
    for (const Placed& placed : pages_[static_cast<std::size_t>(page - 1)])
        DrawBlock(*dc, sheet_.inputs[placed.input], kMargin + placed.column * (width + kColumnGap), placed.y);
    return true;
}

}  // namespace velkor
