// A configuration as a person reads it: the names and texts that show prints
// and that diff compares, so that both describe a configuration alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ConfigImage.h"
#include "model/KeyTyping.h"

namespace velkor::cli {

// "Encoder", ..., "-", or "unknown function 3".
std::string ModuleFunctionText(std::uint8_t functionByte);
// "Pushbutton", "ON - OFF", "-", or "unknown function 8".
std::string SwitchFunctionText(std::uint8_t functionByte);
// "1:3", "1:1 (stored as 0)", or "unknown ratio 9".
std::string RatioText(std::uint8_t ratioByte);
// A keyboard layout to name each key in besides its label, with the name
// it was asked for by ("de"); without one, keys are named by their labels.
struct TypingLayout {
    const KeyboardLayout* layout = nullptr;
    std::string name;
};

// A slot's key stroke without the label's leading space, and what it types
// in the layout where that is something else (`Y (types "z" in de)`); "(none)"
// for none.
std::string SlotText(const ConfigImage& image, int slot, const TypingLayout& typing = {});
// What the slot does for its input under the input's function ("UP",
// "second push", "Off"); nullptr when the function does not use it.
const char* SlotRoleText(const ConfigImage& image, int slot);
std::string KeySetText(std::uint8_t keySetByte);    // "own keys", "HIDMacros (stored as 2)"
std::string OverrunText(std::uint8_t overrunByte);  // "off", "on", "on (stored as 2)"

// One thing a configuration says.  Together the items cover every byte.
struct DescribedItem {
    std::string name;    // "Module 3 UP/On", "Length", "Configuration byte 50"
    std::string text;    // "ctl+F1", "10 ms"
    std::string stored;  // the bytes behind text, to tell apart what reads alike
};

// Every item, in the order show prints them.  boardBytesOnly leaves out the
// configuration bytes that no board stores (48 to 63).
std::vector<DescribedItem> DescribeItems(const ConfigImage& image, bool boardBytesOnly, const TypingLayout& typing = {});

}  // namespace velkor::cli
