#include "sheet/LabelStrip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Annotations.h"
#include "sheet/Markup.h"

namespace velkor::sheet {
namespace {

constexpr double kPadding = 0.8;          // text to the label's edge
constexpr double kLineSpacing = 1.15;     // a line's height by its font size
constexpr double kLargestName = 3.2;      // font sizes in mm: about 9 pt
constexpr double kLargestLine = 2.2;      // about 6 pt
constexpr double kSmallestText = 1.2;     // about 3.4 pt, still read at arm's length
constexpr double kCharacterWidth = 0.6;   // a sans-serif character's width by its size, generously
constexpr double kCutMarkGap = 1.0, kCutMarkLength = 4.0;

std::string Mm(double value) { return Millimetres(value); }

// The font size at which text fits width, at most largest; below the
// smallest the text is shortened instead.
double FittingSize(const std::string& text, double width, double largest) {
    const double characters = static_cast<double>(std::max<std::size_t>(1, CharacterCount(text)));
    return std::max(kSmallestText, std::min(largest, width / (characters * kCharacterWidth)));
}

// text cut to what fits width at size, with an ellipsis where it was cut.
std::string Shortened(const std::string& text, double width, double size) {
    const auto fits = static_cast<std::size_t>(width / (size * kCharacterWidth));
    if (CharacterCount(text) <= fits || fits < 2) return text;
    // Cut at a character's start, not inside one of its UTF-8 bytes.
    std::size_t characters = 0, at = 0;
    while (at < text.size() && characters < fits - 1) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        ++characters;
    }
    return text.substr(0, at) + "\u2026";
}

std::string TextElement(double x, double y, double size, const std::string& text, bool bold) {
    return "<text x=\"" + Mm(x) + "\" y=\"" + Mm(y) + "\" font-size=\"" + Mm(size) + "\"" +
           (bold ? " font-weight=\"bold\"" : "") + ">" + Escaped(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2) {
    return "<line x1=\"" + Mm(x1) + "\" y1=\"" + Mm(y1) + "\" x2=\"" + Mm(x2) + "\" y2=\"" + Mm(y2) + "\"/>\n";
}

std::string SlotLine(const Sheet& sheet, const SheetSlot& slot) {
    return slot.event + ": " + (slot.note.empty() ? StrokeText(sheet, slot) : slot.note);
}

std::string Label(const Sheet& sheet, const SheetInput& input, double x, double y, const LabelSize& size) {
    const double width = size.width - 2 * kPadding;
    const std::string name = input.name.empty() ? input.heading : input.name;
    std::vector<std::string> lines;
    for (const SheetSlot& slot : input.slots) lines.push_back(SlotLine(sheet, slot));

    const double nameSize = std::min(FittingSize(name, width, kLargestName), size.height / 4);
    // The slots share what the name leaves, each line as large as the
    // widest allows; lines that do not fit even at the smallest size are left out.
    const double room = size.height - 2 * kPadding - nameSize * kLineSpacing;
    double lineSize = std::min(kLargestLine, room / (static_cast<double>(std::max<std::size_t>(1, lines.size())) * kLineSpacing));
    for (const std::string& line : lines) lineSize = std::min(lineSize, FittingSize(line, width, kLargestLine));
    lineSize = std::max(lineSize, kSmallestText);
    const auto fitting = static_cast<std::size_t>(std::max(0.0, std::floor(room / (lineSize * kLineSpacing))));

    std::string svg = "<g class=\"label\" id=\"" + std::string(input.module ? "module-" : "switch-") + std::to_string(input.number) + "\">\n";
    svg += "<title>" + Escaped(input.heading + (input.name.empty() ? "" : " \u2014 " + input.name)) + "</title>\n";
    svg += "<rect class=\"outline\" x=\"" + Mm(x) + "\" y=\"" + Mm(y) + "\" width=\"" + Mm(size.width) + "\" height=\"" +
           Mm(size.height) + "\" fill=\"none\" stroke=\"#777\" stroke-width=\"0.1\"/>\n";
    double baseline = y + kPadding + nameSize * 0.9;
    svg += TextElement(x + kPadding, baseline, nameSize, Shortened(name, width, nameSize), true);
    baseline += nameSize * 0.25;
    for (std::size_t i = 0; i < lines.size() && i < fitting; ++i) {
        baseline += lineSize * kLineSpacing;
        const bool last = i + 1 == fitting && lines.size() > fitting;
        svg += TextElement(x + kPadding, baseline, lineSize, last ? "\u2026" : Shortened(lines[i], width, lineSize), false);
    }
    return svg + "</g>\n";
}

}  // namespace

std::string LabelStrip(const Sheet& sheet, const LabelSize& size, const Paper& paper) {
    const int columns = std::max(1, static_cast<int>((paper.width - 2 * kLabelMargin) / size.width));
    const int rows = std::max(1, static_cast<int>((paper.height - 2 * kLabelMargin) / size.height));
    const int perPage = columns * rows;
    const int labels = static_cast<int>(sheet.inputs.size());
    const int pages = std::max(1, (labels + perPage - 1) / perPage);
    const double height = paper.height * pages;

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Mm(paper.width) + "mm\" height=\"" + Mm(height) +
           "mm\" viewBox=\"0 0 " + Mm(paper.width) + " " + Mm(height) +
           "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, Helvetica, sans-serif\" fill=\"#000\">\n";
    svg += "<title>" + Escaped(sheet.title) + "</title>\n";
    svg += "<rect width=\"" + Mm(paper.width) + "\" height=\"" + Mm(height) + "\" fill=\"#fff\"/>\n";
    for (int page = 0; page < pages; ++page) {
        const int first = page * perPage;
        const int count = std::min(perPage, labels - first);
        const int usedRows = count <= 0 ? 0 : (count + columns - 1) / columns;
        const int usedColumns = std::min(columns, std::max(count, 0));
        const double top = page * paper.height + kLabelMargin;
        const double left = kLabelMargin;
        const double right = left + usedColumns * size.width;
        const double bottom = top + usedRows * size.height;
        // Cut marks outside the labels, on every line a cut follows.
        svg += "<g class=\"cut-marks\" stroke=\"#000\" stroke-width=\"0.15\">\n";
        for (int c = 0; c <= usedColumns && usedRows > 0; ++c) {
            const double x = left + c * size.width;
            svg += Line(x, top - kCutMarkGap - kCutMarkLength, x, top - kCutMarkGap);
            svg += Line(x, bottom + kCutMarkGap, x, bottom + kCutMarkGap + kCutMarkLength);
        }
        for (int r = 0; r <= usedRows && usedColumns > 0; ++r) {
            const double y = top + r * size.height;
            svg += Line(left - kCutMarkGap - kCutMarkLength, y, left - kCutMarkGap, y);
            svg += Line(right + kCutMarkGap, y, right + kCutMarkGap + kCutMarkLength, y);
        }
        svg += "</g>\n";
        for (int i = 0; i < count; ++i)
            svg += Label(sheet, sheet.inputs[static_cast<std::size_t>(first + i)], left + (i % columns) * size.width,
                         top + (i / columns) * size.height, size);
    }
    return svg + "</svg>\n";
}

}  // namespace velkor::sheet
