// 扩展匹配链 C1: grouped chains from every link, three levels deep.

#include "techniques/matching_chains/grouped_search.h"

void 程序033(RunContext& ctx) { match::GroupedSearch(ctx, match::GroupedSearch::Mode::C1, false).run(); }

REGISTER_PROGRAM(程序033, Args::None);
