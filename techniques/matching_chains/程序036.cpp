// 扩展匹配链 D1 with levels 4 to 6 also after every judged level-3 end.

#include "techniques/matching_chains/grouped_search.h"

void 程序036(RunContext& ctx) { match::GroupedSearch(ctx, match::GroupedSearch::Mode::D1, true).run(); }

REGISTER_PROGRAM(程序036, Args::None);
