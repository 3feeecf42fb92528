// 扩展匹配链 D1: grouped chains from every bivalue cell, levels 4 to 6 through the level 2-3 walk.

#include "techniques/matching_chains/grouped_search.h"

void 程序034(RunContext& ctx) { match::GroupedSearch(ctx, match::GroupedSearch::Mode::D1, false).run(); }

REGISTER_PROGRAM(程序034, Args::None);
