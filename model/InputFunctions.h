// Function bytes of the inputs, the choice items that show them, and which
// key slots each function uses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace velkor {

constexpr int kNoSelection = -1;

// Choice index that shows an encoder module's function byte (-1: none does).
int Encoder(std::uint8_t functionByte);
// Function byte an encoder choice index stores; nothing for no selection.
std::optional<std::uint8_t> EncoderFunctionByte(int choiceIndex);

// Choice index that shows a switch's function byte (-1: none does).
int Switch(std::uint8_t functionByte);
std::optional<std::uint8_t> SwitchFunctionByte(int choiceIndex);

constexpr int kEncoderChoiceCount = 7;  // "Encoder" .. "Switch (ON + OFF)", "-"
constexpr int kSwitchChoiceCount = 3;   // "Pushbutton", "ON - OFF", "-"
constexpr int kRatioChoiceCount = 8;    // "1:1" .. "1:8"

// The items of the choices, in item order: the names of the functions and
// ratios that the bytes above stand for.
extern const std::array<const char*, kEncoderChoiceCount> kEncoderFunctionNames;
extern const std::array<const char*, kSwitchChoiceCount> kSwitchFunctionNames;
extern const std::array<const char*, kRatioChoiceCount> kRatioNames;

// How a module's row looks for the selection of its function choice.
struct ModuleRowState {
    std::array<bool, 4> slotUsable;  // slots m, m + 8, m + 16, m + 24
    bool ratioOffered;               // ratio choice enabled and showing the ratio byte
};
ModuleRowState ModuleRow(int selection);

// How a switch's On and Off slots look for the selection of its choice.
// With no selection (a byte outside the encoding) both are idle.
struct SwitchRowState {
    bool onUsable;
    bool offUsable;
};
SwitchRowState SwitchRow(int selection);

// Ratio choice index that shows a ratio byte: 0 and 1 -> "1:1", 8 -> "1:8",
// 9 and above -> no selection.
int RatioChoiceIndex(std::uint8_t ratioByte);
// Ratio byte a ratio choice index stores (index + 1).
std::optional<std::uint8_t> RatioByte(int choiceIndex);

}  // namespace velkor
