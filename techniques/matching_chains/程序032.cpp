// 标准匹配链 A2: chains from every conjugate link, six levels deep; only the ends of
// levels 4 to 6 are judged.

#include "techniques/matching_chains/plain_search.h"

void 程序032(RunContext& ctx) {
    static const match::PlainConfig cfg = [] {
        match::PlainConfig c;
        c.af31 = 32;
        c.af33 = "标准匹配链 A2";
        c.af34 = "英文名:X-Chain  ";
        c.deepest = 6;
        c.firstJudged = 4;
        c.kinds.fill(match::kAllKinds);
        c.kinds[0] = 0;
        return c;
    }();
    match::runLinkStartSearch(ctx, cfg);
}

REGISTER_PROGRAM(程序032, Args::None);
