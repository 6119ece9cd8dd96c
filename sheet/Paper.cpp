#include "sheet/Paper.h"

#include <cmath>
#include <cstdlib>

namespace velkor::sheet {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

// A positive decimal number of at most 4 digits before and 2 after the point.
std::optional<double> ParseLength(std::string_view text) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 4 || fraction.size() > 2 || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    double value = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    double scale = 0.1;
    for (const char c : fraction) {
        if (c < '0' || c > '9') return std::nullopt;
        value += (c - '0') * scale;
        scale /= 10;
    }
    return value;
}

}  // namespace

std::optional<Paper> PaperNamed(std::string_view name) {
    for (const Paper& paper : {kA4, kLetter})
        if (SameLetters(name, paper.name)) return paper;
    return std::nullopt;
}

std::optional<LabelSize> ParseLabelSize(std::string_view text) {
    for (const std::string_view by : {"x", "X", "\u00D7"}) {
        const auto at = text.find(by);
        if (at == std::string_view::npos) continue;
        const auto width = ParseLength(text.substr(0, at));
        const auto height = ParseLength(text.substr(at + by.size()));
        if (!width || !height) return std::nullopt;
        return LabelSize{*width, *height};
    }
    return std::nullopt;
}

std::string LabelSizeProblem(const LabelSize& size, const Paper& paper) {
    if (size.width < kSmallestLabelWidth || size.height < kSmallestLabelHeight)
        return "a label must be at least " + Millimetres(kSmallestLabelWidth) + "x" + Millimetres(kSmallestLabelHeight) + " mm";
    const double width = paper.width - 2 * kLabelMargin;
    const double height = paper.height - 2 * kLabelMargin;
    if (size.width > width || size.height > height)
        return "a label on " + std::string(paper.cssSize) + " paper must be at most " + Millimetres(width) + "x" +
               Millimetres(height) + " mm";
    return {};
}

std::string Millimetres(double value) {
    // Whole hundredths, written by hand: a window in German has the decimal
    // comma in its C locale, and files want the point.
    const long long hundredths = std::llround(value * 100);
    std::string written = (hundredths < 0 ? "-" : "") + std::to_string(std::llabs(hundredths) / 100);
    const long long fraction = std::llabs(hundredths) % 100;
    if (fraction != 0) {
        written += '.';
        written += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) written += static_cast<char>('0' + fraction % 10);
    }
    return written;
}

}  // namespace velkor::sheet
