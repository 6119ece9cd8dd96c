// The control families of the main frame, each written once.  Every family
// member has a fixed name (WxButton7Click, WxChoice33Selected, ...); these
// lists generate the named handlers and their event-table entries.
#pragma once

#include "model/ConfigImage.h"

namespace velkor {

// The numbers in the family members' names.
constexpr int kFirstSlotButtonNumber = 7;      // slot 1 is WxButton7
constexpr int kFirstRatioChoiceNumber = 33;    // module 1's ratio is WxChoice33
constexpr int kFirstSwitchChoiceNumber = 9;    // switch 17 is WxChoice9

constexpr int SlotButtonNumber(int slot) { return kFirstSlotButtonNumber + slot - 1; }
constexpr int SlotOfButtonNumber(int number) { return number - kFirstSlotButtonNumber + 1; }
constexpr int ModuleFunctionChoiceNumber(int module) { return module; }
constexpr int RatioChoiceNumber(int module) { return kFirstRatioChoiceNumber + module - 1; }
constexpr int SwitchChoiceNumber(int sw) { return kFirstSwitchChoiceNumber + sw - kFirstSwitch; }

}  // namespace velkor

// Slot buttons WxButton7..WxButton70: X(button number).
#define VELKOR_SLOT_BUTTONS(X)                                                                          \
    X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22)       \
    X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38)   \
    X(39) X(40) X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) X(50) X(51) X(52) X(53) X(54)   \
    X(55) X(56) X(57) X(58) X(59) X(60) X(61) X(62) X(63) X(64) X(65) X(66) X(67) X(68) X(69) X(70)

// Encoder modules: X(module m = function choice number, ratio choice number).
#define VELKOR_MODULES(X) X(1, 33) X(2, 34) X(3, 35) X(4, 36) X(5, 37) X(6, 38) X(7, 39) X(8, 40)

// Switches 17..32: X(function choice number, switch number).
#define VELKOR_SWITCHES(X)                                                                              \
    X(9, 17) X(10, 18) X(11, 19) X(12, 20) X(13, 21) X(14, 22) X(15, 23) X(16, 24)                     \
    X(17, 25) X(18, 26) X(19, 27) X(20, 28) X(21, 29) X(22, 30) X(23, 31) X(24, 32)
