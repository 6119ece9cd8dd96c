// The name a Save writes to: the user's name, with ".xml" added when the
// name has no extension of its own.
#pragma once

#include <string>

namespace velkor {

// path in UTF-8.  "board" -> "board.xml", "board." -> "board.xml"; a name
// that has an extension ("board.txt", "board.XML") keeps it.
std::string WithXmlExtension(const std::string& path);

}  // namespace velkor
