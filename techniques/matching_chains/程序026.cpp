// ALS 互补视角: chains from every conjugate link that switch digit at once in the
// partner cell, then go on by pair steps and switches; ends of levels 4 and 5 judged.

#include "techniques/matching_chains/plain_search.h"

void 程序026(RunContext& ctx) {
    static const match::PlainConfig cfg = [] {
        match::PlainConfig c;
        c.af31 = 26;
        c.af32 = "11-111";
        c.af33 = "ALS 互补视角";
        c.af34 = "Singly Linked ALS-XZ ";
        c.af35 = 1;
        c.af36 = 2;
        c.af37 = 0;
        c.af38 = -1;
        c.deepest = 5;
        c.firstJudged = 4;
        const unsigned later = match::kPairs | match::kSwitch;
        c.kinds = {0, match::kSwitch, match::kPairs, later, later, later};
        return c;
    }();
    match::runLinkStartSearch(ctx, cfg);
}

REGISTER_PROGRAM(程序026, Args::None);
