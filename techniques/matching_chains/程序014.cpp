// Continuation of the D1 search from a level-1 end: levels 2 and 3 walked again without
// judging them, so that levels 4 to 6 below them are searched first.

#include "techniques/matching_chains/grouped_search.h"

namespace match {

void 程序014(GroupedSearch& g) { g.walkUnjudged(); }

}  // namespace match
