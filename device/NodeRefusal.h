// Why the system refuses to open a device: hid_open_path keeps only a text,
// not errno, so the node is asked itself.  Lack of permission (a missing
// access rule) must be told from a busy or vanished device.
// One file per kind of device path: linux/NodeRefusal.cpp where hidapi's
// paths are device nodes (hidraw), generic/NodeRefusal.cpp where they are no files.
#pragma once

#include <string>

namespace velkor {

// The errno of opening the node at path for reading and writing and asking
// it what hid_open_path asks (its report descriptor's size: a node whose
// device went away opens and then answers ENODEV); 0 when it answers now,
// or where the path names no file that could be asked.
int NodeRefusal(const std::string& path);

}  // namespace velkor
