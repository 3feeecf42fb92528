#pragma once
// Links shared by the grouped chains: pair links, corner links and group nodes over the
// table's controlling order, the conjugate-pair starts, and the chain bookkeeping around
// the end checks.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/technique.h"
#include "core/unit_totals.h"
#include "techniques/chains/chain_end_checks.h"
#include "techniques/chains/wing_common.h"

namespace grouped {

inline std::string digitText(int d) { return std::string(1, static_cast<char>('0' + d)); }

// Some mark b<from>..b<to> of the cell is set.
inline bool markedB(const Cell& c, int from, int to) {
    for (int k = from; k <= to; ++k)
        if (c.b[k]) return true;
    return false;
}

// Pair link on d from `from` through its unit of `kind`: the unit holds d in exactly two
// cells (all counted); the linked cell is the first of the unit, in the controlling order,
// that holds d and is not excluded. nullptr when there is none.
template <class Excluded>
Cell* pairLink(CellTable& t, const Cell& from, int kind, int d, Excluded excluded) {
    if (chains::placesIn(t, kind, from.unit(kind), d) != 2) return nullptr;
    return chains::firstOf(t, chains::unitRecords(kind, from.unit(kind)), [&](const Cell& c) { return c.has(d) && !excluded(c); });
}

// The first two cells, in the controlling order, that match pred; fewer when there are
// not two.
template <class Pred>
std::vector<Cell*> firstTwo(CellTable& t, Pred pred) {
    std::vector<Cell*> out;
    for (Cell* c = t.first(pred); c && out.size() < 2; c = t.next(c, pred)) out.push_back(c);
    return out;
}

// The same among the cells of one unit.
template <class Pred>
std::vector<Cell*> firstTwoInUnit(CellTable& t, int kind, int number, Pred pred) {
    Cell* first = chains::firstOf(t, chains::unitRecords(kind, number), pred);
    if (!first) return {};
    Cell* second = chains::firstOf(t, chains::unitRecords(kind, number), [&](const Cell& c) { return &c != first && pred(c); });
    if (!second) return {first};
    return {first, second};
}

// Corner link along the line of `kind` through q, on d: the line holds d in exactly three
// cells; of the first two others that hold d and are not excluded exactly one lies in q's
// box (the companion), the other is the next node. Returns {node, companion} or nulls.
template <class Excluded>
std::pair<Cell*, Cell*> cornerLink(CellTable& t, const Cell& q, int kind, int d, Excluded excluded) {
    if (chains::placesIn(t, kind, q.unit(kind), d) != 3) return {nullptr, nullptr};
    const int line = q.unit(kind);
    std::vector<Cell*> two =
        firstTwoInUnit(t, kind, line, [&](const Cell& c) { return &c != &q && c.has(d) && !excluded(c); });
    if (two.size() < 2) return {nullptr, nullptr};
    const bool in0 = two[0]->c1 == q.c1, in1 = two[1]->c1 == q.c1;
    if (in0 == in1) return {nullptr, nullptr};
    return in0 ? std::pair{two[1], two[0]} : std::pair{two[0], two[1]};
}

// The start of an orientation of a conjugate pair of x: start s and partner p get b7 and
// the label x, s becomes the chain's start on x. Returns the pair's chain string.
inline std::string startPair(ChainVars& v, Cell& s, Cell& p, int x) {
    s.b[7] = p.b[7] = 1;
    s.c6 = p.c6 = digitText(x);
    v.setStart(s, x);
    return idText(s.a0) + idText(p.a0);
}

// A chain end handed to the end checks: the steps to try, and whether the caller stops.
inline bool judge(CellTable& t, ChainVars& v, const Cell& end, int digit, const std::string& chain, unsigned steps) {
    v.beginEnd(end, digit, chain);
    return judgeEnd(t, v, steps);
}

inline void clearLabels(CellTable& t) {
    for (Cell& c : t.rec) c.c6.clear();
}

// The two places of x in line `line` of kind, in the controlling order.
inline std::vector<Cell*> linePair(CellTable& t, int kind, int line, int x) {
    return firstTwoInUnit(t, kind, line, [&](const Cell& c) { return c.has(x); });
}

// The conjugate-pair starts: for the rows, then the columns, the table is opened afresh,
// the labels are cleared and the line totals go to ctx.ty1 (which leaves the table in
// that line order); for every line and every digit x whose total says two places, b7 is
// cleared and the two live places go to tryPair(x, first, second). Returns true as soon
// as tryPair does. tryPair writes b7 on the two places only (startPair), so after the
// first clear of every cell b7 is cleared on the pair tried last.
template <class TryPair>
bool eachLinePairStart(RunContext& ctx, TryPair&& tryPair) {
    CellTable& t = ctx.表13;
    bool cleared = false;
    Cell* tried[2] = {nullptr, nullptr};
    for (int kind : {2, 3}) {
        t.openAfresh();
        clearLabels(t);
        ctx.ty1 = unitTotals(t, kind);
        for (int line = 1; line <= 9; ++line)
            for (int x = 1; x <= 9; ++x) {
                if (ctx.ty1[line - 1].a[x] != 7) continue;
                if (!cleared) {
                    wing::clearMark(t, 7);
                    cleared = true;
                } else if (tried[0]) {
                    tried[0]->b[7] = tried[1]->b[7] = 0;
                    tried[0] = tried[1] = nullptr;
                }
                std::vector<Cell*> p = linePair(t, kind, line, x);
                if (p.size() < 2) continue;
                tried[0] = p[0];
                tried[1] = p[1];
                if (tryPair(x, *p[0], *p[1])) return true;
            }
    }
    return false;
}

}  // namespace grouped
