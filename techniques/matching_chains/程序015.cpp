// Continuation of the grouped searches from a level-3 end: levels 4, 5 and 6, every end
// judged, returning at the first deduction.

#include "techniques/matching_chains/grouped_search.h"

namespace match {

void 程序015(GroupedSearch& g) { g.deeper(); }

}  // namespace match
