// The labels slots show, one row per modifier bits and usage: the model's,
// the window's and the command line's tests all read the same rows.
#pragma once

#include <cstdint>

namespace velkor {

struct KeyLabelRow {
    std::uint8_t modifierBits;
    std::uint8_t usage;
    const char* label;  // as a slot button shows it, after one space
};

constexpr KeyLabelRow kKeyLabelRows[] = {
#include "data/KeyLabelRows.inc"
};

// The label the rows give this stroke, or "" when no row has it, which no
// slot shows: a test that needs one more label adds a row.
constexpr const char* KeyLabelOf(std::uint8_t modifierBits, std::uint8_t usage) {
    for (const KeyLabelRow& row : kKeyLabelRows)
        if (row.modifierBits == modifierBits && row.usage == usage) return row.label;
    return "";
}

}  // namespace velkor
