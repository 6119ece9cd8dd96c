// Where a key slot sits: which input owns it and what it does for that
// input, by the window's column headings.
#pragma once

#include <string>

#include "model/ConfigImage.h"

namespace velkor {

struct SlotPlace {
    bool onModule;  // an encoder module (1..8) or a switch (17..32)
    int input;      // the module or switch number
    int column;     // module: 0 UP/On, 1 DOWN/Off, 2 second UP/On, 3 second DOWN/Off; switch: 0 On, 1 Off
};

SlotPlace PlaceOfSlot(int slot);

// What the slot does for its input, by the window's column heading:
// "UP/On", "second DOWN/Off", "On", "Off".
const char* SlotColumnName(int slot);

// "Module 3, UP/On", "Module 3, second DOWN/Off", "Switch 21, Off".
std::string SlotPlaceName(int slot);

// Whether the input's function uses the slot, as the window enables it.
bool SlotInUse(const ConfigImage& image, int slot);

}  // namespace velkor
