// X-Chain: one digit, a conjugate pair in a row or column, then up to four more conjugate
// links (column, row, box), each reached through a weak link.

#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

// Depth-first search on one digit; all levels share the chain text, which grows and shrinks with
// the recursion.
struct XChain {
    CellTable& t;
    ChainVars& v;
    int d = 0;
    std::string chain;
    XChainMarks marks{t};

    // Adds two cells to a chain ending at `end`: w, which sees it, and p, w's partner. If `end`
    // holds d, w cannot, so p must; the first cell or p therefore holds d. True ends the whole
    // run.
    bool level(int L, const Cell& end) {
        while (Cell* w = firstOf(t, peersHolding(t, end.a0, d), [&](const Cell& c) { return c.has(d) && !xChainBarred(c, L); })) {
            // Marking w at once makes the next search move on to another peer.
            marks.tried[L].set(*w);
            const size_t len = chain.size();
            appendId(chain, w->a0);
            const UnitCounts counts(t, *w, d);
            TryMark& tries = marks.partner[L];
            for (int kind : kLinkKinds) {
                tries.clear();
                // Exactly two places means w and one other cell, which makes the link strong.
                if (counts[kind] != 2) continue;
                Cell* p = firstInUnit(t, kind, w->unit(kind),
                                      [&](const Cell& c) { return c.has(d) && !xChainBarred(c, L); });
                if (!p) continue;
                tries.set(*p);
                const size_t withW = chain.size();
                appendId(chain, p->a0);
                v.beginEnd(*p, d, chain);
                if (judgeEnd(t, v, kLoopCheck | kSameCheck)) return true;
                // The start pair plus two cells per level gives at most ten cells.
                if (L < 4) {
                    // Marks left from an earlier branch would hide cells from this new end.
                    marks.tried[L + 1].clear();
                    if (level(L + 1, *p)) return true;
                }
                // Drops p but keeps w for the next unit; w itself goes after the last one.
                chain.resize(withW);
            }
            chain.resize(len);
        }
        return false;
    }
};

}  // namespace

void 程序34(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(34, "", "同数标准链", "英文名:X-Chain  ", 1, 0, 1, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    XChain search{t, v, 0, {}};
    TryMark pairMark(t, B(7));  // the start pair, set through eachOrientation only
    const bool stopped = forEachLinePair(
        t, [&](int) { clearLabels(t); }, noLineSkipped,
        [&](int d, Cell& a, Cell& b) {
            search.d = d;
            return eachOrientation(v, pairMark, d, a, b, search.chain, [&](Cell&, Cell& second) {
                // Each direction of the pair starts with fresh first-level marks.
                search.marks.tried[1].clear();
                return search.level(1, second);
            });
        });
    // A stopped run skips the clearing of marks and labels below.
    if (stopped) return;
    for (Cell& c : t.rec) {
        for (int k = 4; k <= 7; ++k) c.b[k] = 0;
        c.g[1] = c.g[2] = 0;
        c.c6.clear();
    }
}

REGISTER_PROGRAM(程序34, Args::None);
