// Find: the slots whose stroke, note or input's name matches what the user
// typed ("F5", "COM1", "heading").  No toolkit types here.
#pragma once

#include <string>
#include <vector>

#include "frame/looks/PageLooks.h"
#include "model/Annotations.h"

namespace velkor {

// The slots in use (those that show their stroke) that match query, in slot
// order: a stroke matches when the query is the whole label or one of its
// keys ("F5" finds "ctl+F5", not "F15"); a note or a name when it holds the
// query.  Letters match in either case.  Nothing for a blank query.
std::vector<int> SlotsMatching(const std::string& query, const PageLooks& looks, const Annotations& notes);

// Where Find is: what it looks for, the slots that matched when it last
// looked, and which of them it shows.
struct FindProgress {
    std::string query;
    std::vector<int> matches;
    std::size_t at = 0;
    int Current() const { return matches.empty() ? 0 : matches[at]; }
};

}  // namespace velkor
