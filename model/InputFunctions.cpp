#include "model/InputFunctions.h"

#include "model/Translatable.h"

namespace velkor {

const std::array<const char*, kEncoderChoiceCount> kEncoderFunctionNames = {
    N_("Encoder"), N_("Dual Encoder"), N_("Encoder + PushBtn"), N_("Encoder + Switch"), N_("Pushbutton"), N_("Switch (ON + OFF)"), "-"};
const std::array<const char*, kSwitchChoiceCount> kSwitchFunctionNames = {N_("Pushbutton"), N_("ON - OFF"), "-"};
const std::array<const char*, kRatioChoiceCount> kRatioNames = {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8"};

namespace {

// Function byte stored by each item of an encoder module's function choice.
constexpr std::uint8_t kEncoderFunctionBytes[kEncoderChoiceCount] = {1, 2, 4, 8, 16, 32, 0};
// ... and of a switch's.
constexpr std::uint8_t kSwitchFunctionBytes[kSwitchChoiceCount] = {16, 32, 0};

// Usable slots (m, m + 8, m + 16, m + 24) and ratio state per selection;
// row 0 is "no selection", which a module shows like "Encoder".
constexpr ModuleRowState kModuleRows[kEncoderChoiceCount + 1] = {
    {{true, true, false, false}, true},  // no selection
    {{true, true, false, false}, true},  // "Encoder"
    {{true, true, true, true}, true},    // "Dual Encoder"
    {{true, true, true, false}, true},   // "Encoder + PushBtn"
    {{true, true, true, true}, true},    // "Encoder + Switch"
    {{true, false, true, false}, false}, // "Pushbutton"
    {{true, true, true, true}, false},   // "Switch (ON + OFF)"
    {{false, false, false, false}, false},  // "-"
};

constexpr SwitchRowState kSwitchRows[kSwitchChoiceCount + 1] = {
    {false, false},  // no selection: an input whose byte we cannot show uses no slot
    {true, false},   // "Pushbutton"
    {true, true},    // "ON - OFF"
    {false, false},  // "-"
};

template <std::size_t N>
int IndexOf(const std::uint8_t (&bytes)[N], std::uint8_t value) {
    for (std::size_t i = 0; i < N; ++i)
        if (bytes[i] == value) return static_cast<int>(i);
    return kNoSelection;
}

template <std::size_t N>
std::optional<std::uint8_t> ByteAt(const std::uint8_t (&bytes)[N], int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return bytes[index];
}

}  // namespace

int Encoder(std::uint8_t functionByte) { return IndexOf(kEncoderFunctionBytes, functionByte); }
std::optional<std::uint8_t> EncoderFunctionByte(int choiceIndex) { return ByteAt(kEncoderFunctionBytes, choiceIndex); }
int Switch(std::uint8_t functionByte) { return IndexOf(kSwitchFunctionBytes, functionByte); }
std::optional<std::uint8_t> SwitchFunctionByte(int choiceIndex) { return ByteAt(kSwitchFunctionBytes, choiceIndex); }

ModuleRowState ModuleRow(int selection) {
    if (selection < 0 || selection >= kEncoderChoiceCount) return kModuleRows[0];
    return kModuleRows[selection + 1];
}

SwitchRowState SwitchRow(int selection) {
    if (selection < 0 || selection >= kSwitchChoiceCount) return kSwitchRows[0];
    return kSwitchRows[selection + 1];
}

int RatioChoiceIndex(std::uint8_t ratioByte) {
    if (ratioByte == 0) return 0;
    return ratioByte <= kRatioChoiceCount ? ratioByte - 1 : kNoSelection;
}

std::optional<std::uint8_t> RatioByte(int choiceIndex) {
    if (choiceIndex < 0 || choiceIndex >= kRatioChoiceCount) return std::nullopt;
    return static_cast<std::uint8_t>(choiceIndex + 1);
}

}  // namespace velkor
