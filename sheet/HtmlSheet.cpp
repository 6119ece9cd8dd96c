#include "sheet/HtmlSheet.h"

#include "sheet/Markup.h"

namespace velkor::sheet {
namespace {

// Two columns of inputs: the whole of a board with every input in use fits
// one page of A4 or Letter.  An input is never split across a column or a
// page; a long note wraps inside its cell.
constexpr const char* kStyle = R"(
  body { font-family: "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 7.5pt;
         color: #000; background: #fff; margin: 0; }
  h1 { font-size: 14pt; margin: 0 0 1mm; }
  ul.facts { list-style: none; margin: 0 0 1.5mm; padding: 0; }
  ul.facts li { display: inline; }
  ul.facts li + li::before { content: " \00B7  "; }
  p.warning { font-weight: bold; border: 0.4mm solid #000; padding: 1mm 1.5mm; margin: 0 0 2mm; }
  .inputs { column-count: 2; column-gap: 5mm; }
  section { break-inside: avoid; page-break-inside: avoid; border: 0.3mm solid #000; padding: 0.6mm 1.2mm 0.8mm;
            margin: 0 0 1.6mm; }
  h2 { font-size: 8.5pt; margin: 0 0 0.3mm; }
  h2 .name { font-weight: bold; }
  h2 .function { font-weight: normal; }
  table { border-collapse: collapse; width: 100%; table-layout: fixed; }
  th, td { text-align: left; vertical-align: top; padding: 0.1mm 0.8mm; overflow-wrap: anywhere; }
  thead th { font-size: 6pt; font-weight: normal; font-style: italic; border-bottom: 0.2mm solid #000; }
  tbody th { font-weight: normal; }
  tbody th, td { border-bottom: 0.1mm solid #888; }
  tr:last-child th, tr:last-child td { border-bottom: none; }
  col.event { width: 25%; } col.slot { width: 7%; } col.stroke { width: 28%; } col.note { width: 40%; }
  td.slot { text-align: right; }
  .typed { font-style: italic; }
  td.none { font-style: italic; }
)";

void AddInput(std::string& html, const Sheet& sheet, const SheetInput& input) {
    html += "<section>\n<h2>" + Escaped(input.heading);
    if (!input.name.empty()) html += " \u2014 <span class=\"name\">" + Escaped(input.name) + "</span>";
    html += " <span class=\"function\">(" + Escaped(input.function);
    if (!input.ratio.empty()) html += ", " + Escaped(input.ratio);
    html += ")</span></h2>\n";
    html += "<table>\n<colgroup><col class=\"event\"><col class=\"slot\"><col class=\"stroke\"><col class=\"note\"></colgroup>\n";
    html += "<thead><tr><th scope=\"col\">" + Escaped(sheet.eventHeading) + "</th><th scope=\"col\">" + Escaped(sheet.slotHeading) +
            "</th><th scope=\"col\">" + Escaped(sheet.strokeHeading) + "</th><th scope=\"col\">" + Escaped(sheet.noteHeading) +
            "</th></tr></thead>\n<tbody>\n";
    for (const SheetSlot& slot : input.slots) {
        html += "<tr><th scope=\"row\">" + Escaped(slot.event) + "</th><td class=\"slot\">" + std::to_string(slot.slot) + "</td>";
        if (slot.stroke.empty()) {
            html += "<td class=\"none\">" + Escaped(sheet.noStroke) + "</td>";
        } else {
            html += "<td>" + Escaped(slot.stroke);
            if (!slot.typed.empty())
                html += " <span class=\"typed\">(" + Escaped(Filled(sheet.typesHereFormat, slot.typed)) + ")</span>";
            html += "</td>";
        }
        html += "<td>" + Escaped(slot.note) + "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n</section>\n";
}

}  // namespace

std::string HtmlSheet(const Sheet& sheet, const Paper& paper) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + Escaped(sheet.language) + "\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<title>" + Escaped(sheet.title) + "</title>\n<style>\n  @page { size: " + std::string(paper.cssSize) +
            "; margin: 10mm; }" + kStyle + "</style>\n</head>\n<body>\n";
    html += "<h1>" + Escaped(sheet.title) + "</h1>\n<ul class=\"facts\">\n";
    for (const std::string& fact : sheet.facts) html += "<li>" + Escaped(fact) + "</li>\n";
    html += "</ul>\n";
    if (!sheet.keySetWarning.empty()) html += "<p class=\"warning\">" + Escaped(sheet.keySetWarning) + "</p>\n";
    html += "<div class=\"inputs\">\n";
    for (const SheetInput& input : sheet.inputs) AddInput(html, sheet, input);
    html += "</div>\n</body>\n</html>\n";
    return html;
}

}  // namespace velkor::sheet
