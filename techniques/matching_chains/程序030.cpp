// 标准匹配链 A1: chains from every conjugate link, three levels deep, every end judged.

#include "techniques/matching_chains/plain_search.h"

void 程序030(RunContext& ctx) {
    static const match::PlainConfig cfg = [] {
        match::PlainConfig c;
        c.af33 = "标准匹配链 A1";
        c.af34 = "英文名:X-Chain  ";
        c.deepest = 3;
        c.firstJudged = 1;
        c.kinds = {0, match::kAllKinds, match::kAllKinds, match::kAllKinds};
        return c;
    }();
    match::runLinkStartSearch(ctx, cfg);
}

REGISTER_PROGRAM(程序030, Args::None);
