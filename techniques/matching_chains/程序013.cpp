// Continuous-loop check of the grouped searches: a chain that ends on the start digit in
// a cell that sees the start closes into a loop, whose weak links all act as strong ones.
// Switching cells keep their two loop digits; weak links clear their digit from the unit
// they run through.

#include "techniques/matching_chains/grouped_search.h"

namespace match {

namespace {

// The unit of kind 1 box, 2 row, 3 column that holds cell k.
const CellSet& unitOfKind(int k, int kind) { return unitSet(kind, unitOfRec(k, kind)); }

}  // namespace

void 程序013(GroupedSearch& g, int endLevel) {
    CellTable& t = g.t;
    ChainVars& v = g.v;
    const int n = v.vc40;
    const int len = g.node(endLevel).len;
    const CellSet chainCells = setOfChain(g.chain.data(), len);
    g.marks.reached(g.chain.data(), len);
    bool described = false;

    auto remove = [&](int k, int d) {
        Cell& c = t.rec[k];
        if (c.c0 != 0 || !c.has(d)) return;
        if (!described) writeChainString(v.vc06, g.chain.data(), len);
        described = true;
        chain_detail::recordRemoval(c, d, v, "", "", "", false);
    };
    auto clearUnit = [&](const CellSet& unit, int d) {
        const CellSet targets = unit.without(chainCells) & g.live.has[d];
        for (int k = targets.first(); k >= 0; k = targets.next(k)) remove(k, d);
    };

    const int first = g.c1() ? 1 : 0;
    // Switching cells keep the digit carried in and the digit carried out.
    for (int L = first; L <= endLevel; ++L) {
        if (g.node(L).kind != 5) continue;
        const int cell = g.node(L - 1).cell;
        for (int d = 1; d <= 9; ++d)
            if (d != g.node(L - 1).digit && d != g.node(L).digit) remove(cell, d);
    }
    // Weak links into bivalue nodes, but the one into the end.
    for (int L = first; L < endLevel; ++L) {
        if (g.node(L).kind != 4) continue;
        const int p = g.node(L - 1).cell, q = g.node(L).cell;
        const int kind = rowOf(p) == rowOf(q) ? 2 : colOf(p) == colOf(q) ? 3 : 1;
        clearUnit(unitOfKind(p, kind), g.node(L - 1).digit);
    }
    // Weak links into near cells; in C1 the end's own level gives way to the closing link.
    for (int L = first; L <= endLevel; ++L) {
        const ChainNode& here = g.node(L);
        if (here.kind < 1 || here.kind > 3 || L == 0 || (g.c1() && L == endLevel)) continue;
        const ChainNode& prev = g.node(L - 1);
        const int p = prev.cell, x = g.chain[prev.len];
        const int s = prev.linkSize, f = prev.filter;
        int kind = 0;
        if (s == 3 && singleUnit(f))
            kind = f == kBox ? 1 : f == kRow ? 2 : 3;
        else if ((here.kind == 2 || here.kind == 3) && here.linkSize == 3 && f == kAllUnits)
            kind = 1;
        else if (rowOf(p) == rowOf(x) && (L != 1 || s == 2))
            kind = 2;
        else if (colOf(p) == colOf(x) && (L != 1 || s == 2))
            kind = 3;
        else if (s == 2)
            kind = 1;
        if (kind) clearUnit(unitOfKind(p, kind), prev.digit);
    }
    const ChainNode& end = g.node(endLevel);
    if (g.c1() && end.kind != 4) {
        // The closing link from the end back to the start: a unit that holds the start
        // and every cell standing for the end.
        for (int kind : {2, 3, 1}) {
            const CellSet& unit = unitOfKind(end.cell, kind);
            if (unit.test(g.start) && (end.groupMate < 0 || unit.test(end.groupMate))) {
                clearUnit(unit, g.startDigit());
                break;
            }
        }
    }

    if (v.cv50 != 1) return;
    for (Cell& c : t.rec)
        if (!blank(c.f[n])) {
            c.c7 = v.af33 + "(连续环 1)";
            c.c8 = v.af34 + "(Nice Loop )";
            break;
        }
    chain_detail::closeDeduction(t, v);
}

}  // namespace match
