// Window IDs of the main frame, with their fixed values.  The event table and
// the window's layout table refer to them.
#pragma once

#include <array>

#include "model/ConfigImage.h"

namespace velkor::ids {

enum : int {
    // Top row
    BoxEncoderBoard = 1420,
    BoxDeviceData = 1421,
    BoxConfigurationFile = 1422,
    BoxProgram = 1425,
    WxButton1 = 1002,  // Write
    WxButton2 = 1423,  // Load
    WxButton3 = 1387,  // Read
    WxButton4 = 1396,  // Exit
    WxButton5 = 1416,  // Refresh
    WxButton6 = 1424,  // Save
    Selection = 1426,
    WxButton71 = 1643,  // key set
    StatusBar = 1646,
    Notebook = 1444,
    EncoderPage = 1445,
    SwitchPage = 1446,
    ParameterPage = 1647,
    TestPage = 1661,
    // Names page: its own controls, which the layout table does not list
    NamesPage = 1670,
    NamesTitle = 1671,
    NamesList = 1672,
    NamesEditor = 1673,
    NamesFind = 1674,
    WxStaticText7 = 1660,
    // Parameter page
    BoxKeyStrokes = 1648,
    BoxFirmwareVersion = 1650,
    WxStaticText1 = 1651,
    WxStaticText2 = 1652,
    WxStaticText3 = 1653,
    WxEdit1 = 1654,
    WxEdit2 = 1655,
    WxButton72 = 1656,  // overrun
    WxStaticText4 = 1657,
    WxStaticText5 = 1658,
    WxStaticText6 = 1659,  // firmware version
    // The sheet: printing and exporting the configuration with its names
    BoxSheet = 1700,
    PrintSheet = 1701,
    ExportSheet = 1702,
    BoxStrokes = 1680,
    CheckStrokesButton = 1681,
};

// Function choices of modules 1..8 (WxChoice1..WxChoice8).
constexpr std::array<int, kModuleCount> kModuleFunctionChoice = {1006, 1007, 1009, 1010, 1011, 1012, 1013, 1014};
// Ratio choices of modules 1..8 (WxChoice33..WxChoice40).
constexpr std::array<int, kModuleCount> kRatioChoice = {1441, 1389, 1390, 1391, 1392, 1393, 1394, 1395};
// Function choices of switches 17..32 (WxChoice9..WxChoice24).
constexpr std::array<int, kSwitchCount> kSwitchFunctionChoice = {1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022,
                                                                  1179, 1180, 1181, 1182, 1183, 1184, 1185, 1186};

// Slot buttons come in eight columns of eight; each column's IDs run on from
// its first: slots 1-8, 9-16, ... 57-64.
constexpr std::array<int, 8> kSlotColumnFirstId = {1449, 1485, 1521, 1557, 1565, 1601, 1621, 1629};
constexpr int SlotButton(int slot) { return kSlotColumnFirstId[static_cast<std::size_t>((slot - 1) / 8)] + (slot - 1) % 8; }

static_assert(SlotButton(1) == 1449 && SlotButton(8) == 1456 && SlotButton(32) == 1564);
static_assert(SlotButton(33) == 1565 && SlotButton(48) == 1608 && SlotButton(64) == 1636);

}  // namespace velkor::ids
