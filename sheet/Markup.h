// Text inside HTML and SVG: the characters markup gives a meaning escaped.
#pragma once

#include <string>
#include <string_view>

namespace velkor::sheet {

// "&", "<", ">", '"' and "'" as entities; everything else, UTF-8 included, as it is.
std::string Escaped(std::string_view text);

}  // namespace velkor::sheet
