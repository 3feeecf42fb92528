// 扩展匹配链 C1 with levels 4 to 6 after every level-3 end.

#include "techniques/matching_chains/grouped_search.h"

void 程序035(RunContext& ctx) { match::GroupedSearch(ctx, match::GroupedSearch::Mode::C1, true).run(); }

REGISTER_PROGRAM(程序035, Args::None);
