// Pivot classification helper: counts, for the cells of one unit of a pivot, how many of
// the pivot's candidates they share, classes them by their remaining candidates, and looks
// among them for a set of cells holding one digit more than there are cells.

#include "techniques/uniqueness/pivot_classification.h"

#include <vector>

#include "techniques/uniqueness/deadly_pattern_resolvers.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

// Records every digit of `set` (an almost locked set) that only one of its cells holds,
// when that cell also holds vc96.
void tryStage(PivotVariables& v, const std::vector<Cell*>& set, int stage) {
    if (set.empty()) return;
    int mask = 0;
    for (const Cell* c : set) mask |= candidateMask(*c);
    if (__builtin_popcount(mask) != static_cast<int>(set.size()) + 1) return;
    std::string cells, withDigit;
    for (const Cell* c : set) {
        cells += idText(c->a0);
        if (v.vc96 >= 1 && v.vc96 <= 9 && c->has(v.vc96)) withDigit += idText(c->a0);
    }
    for (int d = 1; d <= 9; ++d) {
        if (!((mask >> d) & 1)) continue;
        Cell* only = nullptr;
        int holders = 0;
        for (Cell* c : set)
            if (c->has(d)) ++holders, only = c;
        if (holders != 1 || v.vc96 < 1 || v.vc96 > 9 || !only->has(v.vc96)) continue;
        ++v.vc99;
        v.vc8[v.vc99] = d;
        v.vc7[v.vc99] = only->a0;
        v.af5[1] = cells;
        v.af5[2] = withDigit;
        v.af5[v.vc99] = cells;
        v.vc79 = stage;
    }
}

}  // namespace

void 程序009(RunContext& ctx) {
    CellTable& t = ctx.表13;
    PivotVariables& v = ctx.table<PivotVariables>();
    for (Cell& c : t.rec) {
        c.b[8] = c.b[9] = 0;
        c.c5.clear();
    }
    const int unit = v.vc98 == 1 ? v.vc91 : v.vc98 == 2 ? v.vc92 : v.vc93;
    if (!validCellId(v.vc94) || v.vc98 < 1 || v.vc98 > 3 || unit < 1 || unit > 9 || v.vc95 < 1 || v.vc95 > 9) return;
    const Cell& pivot = t.byId(v.vc94);
    for (int d = 1; d <= 9; ++d) {
        if (!pivot.has(d) || d == v.vc90) continue;
        for (int id : unitCells(v.vc98, unit)) {
            Cell& c = t.byId(id);
            if (c.has(d) && c.has(v.vc95)) ++c.b[8];
        }
    }
    std::vector<Cell*> byClass[4], all;
    for (int id : unitCells(v.vc98, unit)) {
        Cell& c = t.byId(id);
        if (c.b[8] == 0) continue;
        const int spare = c.candidateCount() - c.b[8];
        if (spare >= 0 && spare <= 2) {
            c.b[9] = spare + 1;
            byClass[spare + 1].push_back(&c);
            all.push_back(&c);
        }
    }
    v.cb21 = static_cast<int>(byClass[1].size());
    v.cb22 = static_cast<int>(byClass[2].size());
    v.cb23 = static_cast<int>(byClass[3].size());

    // The stage is chosen by the pivot's size and the class sizes.
    const int n = pivot.candidateCount();
    if (n == 2 && v.cb21 == 0 && v.cb22 == 2)
        tryStage(v, byClass[2], 1);
    else if (n == 3 && v.cb21 == 1)
        tryStage(v, byClass[1], 1);
    else if (n == 3 && v.cb21 == 0 && v.cb22 == 1 && v.cb23 == 1)
        tryStage(v, {byClass[2][0], byClass[3][0]}, 2);
    else
        tryStage(v, all, 3);
}

REGISTER_PROGRAM(程序009, Args::None);
