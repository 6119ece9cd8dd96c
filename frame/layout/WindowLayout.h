// The main window as data: every control's kind, role, ID, parent, place,
// size, texts, style and window name, in creation order, which is the order
// of keyboard traversal within each parent.  The window is built by one loop
// over this table, and the benchmark floor builds the same controls from it
// with plain toolkit calls.  No toolkit types here, so anything may read it.
#pragma once

#include <string>
#include <vector>

#include "model/Translatable.h"

namespace velkor::layout {

enum class Kind { Box, Button, Choice, TextField, Label, StatusBar, Notebook, Page };
enum class Parent { Frame, Notebook, EncoderPage, SwitchPage, ParameterPage, NamesPage, TestPage };
enum class Items { None, EncoderFunctions, SwitchFunctions, Ratios };
enum class Background { Toolkit, Page, Notebook };

// What a control is to the window.  Family members also carry their number.
enum class Role {
    Decoration,  // a box or a fixed text: nothing refers to it
    Write, Load, Read, Exit, Refresh, Save, BoardList, KeySet, ProgramVersion,
    StatusBar, Notebook, EncoderPage, SwitchPage, ParameterPage, NamesPage, TestPage,
    Length, Space, Overrun, FirmwareVersion,
    PrintSheet, ExportSheet, CheckStrokes,
    Slot,            // member: slot 1..64
    ModuleFunction,  // member: module 1..8
    Ratio,           // member: module 1..8
    SwitchFunction,  // member: switch 17..32
};

constexpr int kToolkitSize = -1;  // width or height the toolkit chooses

struct Control {
    Kind kind;
    Role role;
    int member;  // slot, module or switch number; 0 for the others
    int id;
    Parent parent;
    int x, y;           // pages: placed by the notebook, these are ignored
    int width, height;  // kToolkitSize: the toolkit's own
    std::string text;   // label, a page's tab, a field's first value
    const char* tooltip;  // nullptr: none
    long style;
    std::string name;  // window name; empty: the toolkit's default
    Items items;
    Background background;
};

// Every control, in creation order.
const std::vector<Control>& Controls();

// The window itself.
constexpr const char* kTitle = N_("Keyboard Configuration Utility");
// The board list's tooltip, to which the selected board's serial is added.
constexpr const char* kBoardListTooltip = N_("Encoder Modules Attached to the USB");
constexpr const char* kSlotTooltip = N_("Click, then press the key, or press Space");
constexpr int kWindowX = 8, kWindowY = 8, kWindowWidth = 780, kWindowHeight = 436;

// The window's colours, as red, green and blue.
struct Rgb {
    unsigned char red, green, blue;
};
constexpr Rgb kWindowColour{220, 230, 250};
constexpr Rgb kPageColour{240, 240, 240};
constexpr Rgb kNotebookColour{192, 192, 192};
constexpr Rgb kIdleSlotColour{255, 255, 255};
constexpr Rgb kArmedSlotColour{240, 200, 200};
constexpr Rgb kOwnKeysColour{255, 255, 255};
constexpr Rgb kHidMacrosColour{255, 255, 0};
constexpr Rgb kInvalidFieldColour{255, 200, 200};  // a timing field the board cannot take

}  // namespace velkor::layout
