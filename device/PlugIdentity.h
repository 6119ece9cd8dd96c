// What tells one plug of a board from the next at the same path: a system
// gives a pulled-out board's node to the next board plugged in, and a board
// without a serial number cannot be told from another by what it says.
// One file per kind of device path: linux/PlugIdentity.cpp where hidapi's
// paths are hidraw nodes, generic/PlugIdentity.cpp where the system gives
// nothing that changes with each plug.
#pragma once

#include <string>

namespace velkor {

// A name that the device at path has for as long as it stays plugged in,
// and that the next device at the same path does not have; empty where the
// system gives none (or the device is gone already).
std::string PlugIdentity(const std::string& path);

}  // namespace velkor
