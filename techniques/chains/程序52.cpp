// M-Wing: a conjugate pair of d1, a switch inside the second pair cell to another digit d2
// and d2's conjugate partner there (cell 3), then a chain of bivalue cells from cell 3.

#include "techniques/chains/pair_bivalue_chain.h"

using namespace chains;

void 程序52(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(52, "11-222222", "隔一数对匹配法", "英文名：M-Wing ", 0, 2, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    PairBivalueChain search(t, v, 9);
    TryMark thirdMark(t, B(6));  // cell 3's mark, set here only
    search.run([&](Cell& second, int d1) {
        for (int d2 = 1; d2 <= 9; ++d2) {
            if (d2 == d1 || !second.has(d2)) continue;
            const UnitCounts counts(t, second, d2);
            for (int kind : kLinkKinds) {
                thirdMark.clear();
                if (counts[kind] != 2) continue;
                Cell* third = firstInUnit(t, kind, second.unit(kind),
                                          [&](const Cell& c) { return c.has(d2) && !c.b[7]; });
                if (!third) continue;
                thirdMark.set(*third);
                setLabel(third->c6, d2);
                setLabel(second.c6, d1, d2);
                v.af[2] = d2;
                const size_t len = search.chain.size();
                appendId(search.chain, third->a0);
                search.clearPosition(4);
                if (search.tail(4, *third, d2)) return true;
                search.chain.resize(len);
            }
        }
        return false;
    });
}

REGISTER_PROGRAM(程序52, Args::None);
