#include "frame/AccessibleNames.h"

#include "model/ConfigImage.h"

namespace velkor::layout {
namespace {

std::string Numbered(const char* stem, int number, const char* rest = "") { return stem + std::to_string(number) + rest; }

}  // namespace

std::string SlotName(int slot) {
    // Encoder modules own four slots in two UP/DOWN pairs, one pair per
    // column pair; switches 17 to 32 an On and an Off slot each.
    constexpr int kEncoderSlots = 4 * kModuleCount;
    if (slot <= kEncoderSlots) {
        static const char* const kColumns[] = {", UP/On", ", DOWN/Off", ", second UP/On", ", second DOWN/Off"};
        return Numbered("Module ", (slot - 1) % kModuleCount + 1, kColumns[(slot - 1) / kModuleCount]);
    }
    for (int sw = kFirstSwitch; sw <= kLastSwitch; ++sw) {
        if (SwitchOnSlot(sw) == slot) return Numbered("Switch ", sw, ", On");
        if (SwitchOffSlot(sw) == slot) return Numbered("Switch ", sw, ", Off");
    }
    return Numbered("Slot ", slot);
}

std::string SlotNameWithLabel(int slot, const std::string& label) {
    const auto first = label.find_first_not_of(' ');
    return SlotName(slot) + ": " + (first == std::string::npos ? std::string("(empty)") : label.substr(first));
}

std::string AccessibleNameOf(const Control& c, const std::string& shown) {
    switch (c.role) {
        case Role::Slot: return SlotNameWithLabel(c.member, shown);
        case Role::ModuleFunction: return Numbered("Module ", c.member, " function");
        case Role::Ratio: return Numbered("Module ", c.member, " ratio");
        case Role::SwitchFunction: return Numbered("Switch ", c.member, " function");
        case Role::Length: return "Key-stroke length in milliseconds, 1 to 250";
        case Role::Space: return "Space between key strokes in milliseconds, 1 to 250";
        case Role::Overrun: return "Overrun";
        case Role::BoardList: return "Encoder board";
        case Role::KeySet: return shown;  // named by the set its click chooses
        case Role::Write: case Role::Load: case Role::Read: case Role::Exit: case Role::Refresh: case Role::Save:
        case Role::EncoderPage: case Role::SwitchPage: case Role::ParameterPage: case Role::TestPage:
            return c.text;  // named by their own text, which a neighbour must not replace
        case Role::Decoration: case Role::StatusBar: case Role::Notebook:
        case Role::FirmwareVersion: case Role::ProgramVersion:  // texts read as what they show
            break;
    }
    return {};
}

}  // namespace velkor::layout
