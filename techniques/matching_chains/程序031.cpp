// 标准匹配链 B1: chains from every bivalue cell, both digits in turn, through a level 0
// and three judged levels.

#include "techniques/matching_chains/plain_search.h"

void 程序031(RunContext& ctx) {
    static const match::PlainConfig cfg = [] {
        match::PlainConfig c;
        c.af33 = "标准匹配链 B1";
        c.af34 = "英文名:X-Chain  ";
        c.deepest = 3;
        c.firstJudged = 1;
        c.kinds = {match::kPairs | match::kBivalue, match::kAllKinds, match::kAllKinds, match::kAllKinds};
        return c;
    }();
    match::runBivalueStartSearch(ctx, cfg);
}

REGISTER_PROGRAM(程序031, Args::None);
