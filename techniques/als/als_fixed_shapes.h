#pragma once
// The search frame of the fixed-shape ALS programs: start cells taken again and again as
// the first unmarked cell of their kind, in a row pass and a column pass (or one pass),
// and the lines a pass names.

#include "techniques/als/als_deduction.h"

namespace als_patterns {

// The lines of a pass: L is the start cell's line (a row in the row pass), a cell's cross
// line is the other kind, its parallel line the kind of L.
struct Pass {
    int lineKind = 2;
    int crossKind() const { return 5 - lineKind; }
    int lineOf(const Cell& c) const { return c.unit(lineKind); }
    int crossOf(const Cell& c) const { return c.unit(crossKind()); }
};

// Runs fn(start, pass, startMarks) for every start cell with `count` candidates: a row pass
// and then a column pass (`bothPasses`), or one pass whose lines are left to fn. Each pass
// clears its start marks; fn may mark further cells as start cells.
template <class Fn>
void eachStart(RunContext& ctx, int count, bool bothPasses, Fn&& fn) {
    for (int lineKind : {2, 3}) {
        CellSet started;
        const Pass pass{lineKind};
        eachUnmarked(
            ctx.表13, started, [&](const Cell& c) { return c.c0 == 0 && c.candidateCount() == count; },
            [&](Cell& start) { fn(start, pass, started); });
        if (!bothPasses) return;
    }
}

// True when c sees every cell of `cells` (and is none of them).
inline bool seesAll(const Cell& c, std::initializer_list<const Cell*> cells) {
    for (const Cell* x : cells)
        if (!sees(c, *x)) return false;
    return true;
}

// The line ALS of a bivalue start cell {x, y}: T1 the first trivalue cell of L holding x
// and y (third digit z), T2 the first other one holding x and y but not z (third digit w).
struct LineAls {
    Cell* t1 = nullptr;
    Cell* t2 = nullptr;
    int z = 0, w = 0;
};
inline bool findLineAls(CellTable& t, const Pass& pass, const Cell& start, LineAls& als) {
    const Mask xy = maskOf(start);
    const int line = pass.lineOf(start);
    als.t1 = firstIn(t, pass.lineKind, line, [&](const Cell& c) { return trivalue(c) && (maskOf(c) & xy) == xy; });
    if (!als.t1) return false;
    als.z = lowestDigit(maskOf(*als.t1) & ~xy);
    als.t2 = firstIn(t, pass.lineKind, line, [&](const Cell& c) {
        return &c != als.t1 && trivalue(c) && (maskOf(c) & xy) == xy && !c.has(als.z);
    });
    if (!als.t2) return false;
    als.w = lowestDigit(maskOf(*als.t2) & ~xy);
    return true;
}

}  // namespace als_patterns
