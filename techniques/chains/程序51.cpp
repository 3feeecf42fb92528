// Hybrid-Wing: a conjugate pair of d1, then directly a chain of bivalue cells, the first
// holding d1 and seeing the second pair cell.

#include "techniques/chains/pair_bivalue_chain.h"

using namespace chains;

void 程序51(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(51, "1-222222", "杂合匹配法", "英文名：Hybrid-Wing ", 0, 0, 1, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    PairBivalueChain search(t, v, 8);
    search.run([&](Cell& second, int d1) {
        search.clearPosition(3);
        return search.tail(3, second, d1);
    });
}

REGISTER_PROGRAM(程序51, Args::None);
