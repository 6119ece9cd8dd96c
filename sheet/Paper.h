// The paper a sheet is printed on and the size of a label, in millimetres.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor::sheet {

struct Paper {
    const char* name;  // "a4", as the command line takes it
    const char* cssSize;  // "A4", as a print style sheet names it
    double width, height;
};

inline constexpr Paper kA4{"a4", "A4", 210.0, 297.0};
inline constexpr Paper kLetter{"letter", "letter", 215.9, 279.4};

// "a4" or "letter", in any case; nothing for any other name.
std::optional<Paper> PaperNamed(std::string_view name);

struct LabelSize {
    double width = 30.0, height = 12.0;
};

// The labels' margin to the paper's edge: room for the cut marks, and
// within what printers reach.
inline constexpr double kLabelMargin = 10.0;
// Smaller labels could not hold a name a person reads.
inline constexpr double kSmallestLabelWidth = 10.0, kSmallestLabelHeight = 5.0;

// "30x12", "25.4x9.5" (also with "X" or "×"); nothing for anything else.
std::optional<LabelSize> ParseLabelSize(std::string_view text);

// Why labels of this size cannot go on the paper; empty when they can.
std::string LabelSizeProblem(const LabelSize& size, const Paper& paper);

// A length in millimetres as the files write it: "30", "25.4", "0.15".
std::string Millimetres(double value);

}  // namespace velkor::sheet
