// A configuration as a sheet shows it: what each input in use does, slot by
// slot, with the names and notes the user gave, in the sheet's words.  Made
// once from the image, then written as html, svg or csv (or drawn on a
// printer's page by the window), so that every form says the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Annotations.h"
#include "sheet/SheetWords.h"

namespace velkor::sheet {

struct SheetSlot {
    int slot = 0;
    const char* role = "";  // "UP", "second push": as the model names it, in English
    std::string event;      // the role in the sheet's words
    std::string stroke;     // as the window labels it, without the leading space; empty: none
    std::string typed;      // what it types there, where that is something else; empty: nothing to add
    std::uint8_t usage = 0;
    std::uint8_t modifiers = 0;
    std::string note;
};

struct SheetInput {
    bool module = true;
    int number = 0;        // module 1..8, switch 17..32
    std::string heading;   // "Module 3", in the sheet's words
    std::string name;      // the user's; empty: none
    std::string function;  // "Dual Encoder", in the sheet's words
    std::string ratio;     // "1:3"; empty where the function takes none
    std::vector<SheetSlot> slots;
};

// Where the configuration came from, as far as it is known.
struct SheetSource {
    std::string serial;  // the board's serial number; empty: not from a board
    std::string file;    // the file's name; empty: not from a file
    std::string date;    // "2026-03-01"; empty: unknown
};

struct Sheet {
    std::string language;  // "en", "de"
    std::string title;  // the user's, else the words' untitled heading
    std::vector<std::string> facts;  // source, date, layout, timing, overrun, inputs not in use: one line each
    std::string keySetWarning;       // empty while the board sends the keys listed
    std::vector<SheetInput> inputs;  // in use only, modules first
    int inputsNotInUse = 0;
    std::string eventHeading, slotHeading, strokeHeading, noteHeading, noStroke;
    std::string typesHereFormat;  // "types “%s” here"
};

// The sheet of a configuration.  An input is in use when its function uses
// any of its slots; its slots are those its function uses, empty or not.
Sheet MakeSheet(const AnnotatedImage& configuration, const SheetSource& source, const SheetWords& words);

// A slot's stroke with what it types there: `Y (types “z” here)`; the sheet's
// "(none)" for none.
std::string StrokeText(const Sheet& sheet, const SheetSlot& slot);

}  // namespace velkor::sheet
