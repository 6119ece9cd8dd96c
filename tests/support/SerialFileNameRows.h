// Board serial numbers and the file names made of them (the name Save
// proposes, the board's backup folder): the file tests and the window's
// tests read the same rows.
#pragma once

namespace velkor {

struct SerialFileNameRow {
    const char* serialNumber;  // UTF-8, as the board reports it
    const char* fileName;
};

constexpr SerialFileNameRow kSerialFileNameRows[] = {
    {"VK0001A7", "VK0001A7"},
    {"", ""},  // a board without a serial number
    {"a.b", "a.b"},
    {"\xc3\x84rger", "\xc3\x84rger"},  // a letter beyond ASCII is fine in a name
    // Characters that cannot name a file in the folder become underscores.
    {"/", "_"},
    {"a/b", "a_b"},
    {"VK/01", "VK_01"},
    {"C:\\x", "C__x"},
    {"*?\"<>|", "______"},
    {"C:*?\"<>|", "C_______"},
    {"\x01\x1f\x7f", "___"},
    {"tab\there\x7f", "tab_here_"},
    // Nor may a name lead out of the folder or hide the file.
    {".", "_"},
    {"..", "_."},
    {".hidden", "_hidden"},
    {"a/../b", "a_.._b"},
    {"..\\..\\x", "_._.._x"},
};

}  // namespace velkor
