// The sheet as comma-separated values for spreadsheets and other tools: a
// header row, then one row per slot in use (RFC 4180: CRLF line ends, a
// field with a comma, quote or line end in quotes, its quotes doubled; UTF-8
// without a byte-order mark).  The columns and what they hold are data, the
// same whatever language the window speaks: input ("Module 3", "Switch 17"),
// input_name, event ("UP", "second push"), slot (1..64), label (as the key
// tables name the stroke, "ctl+F1"), usage_id (decimal), modifiers ("ctrl",
// "shift", "alt", joined by "+"), note.
#pragma once

#include <string>

#include "model/ConfigImage.h"
#include "sheet/Sheet.h"

namespace velkor::sheet {

std::string CsvSheet(const AnnotatedImage& configuration);

// One field as RFC 4180 writes it.
std::string CsvField(const std::string& text);

}  // namespace velkor::sheet
