/*
 * Pairs base cells on one row or column with mates on a parallel line and hands each pattern with
 * one or two roofs to the resolvers. findLineRectangles chooses the base cells; attempt does the
 * rest on the live records of 表13, with marks b5, b6 and b7 that it clears at its start. 程序007
 * runs before 程序008, which reads the marks and the pattern record left by the first call.
 */
#include "techniques/uniqueness/line_rectangles.h"

#include "core/small_list.h"
#include "techniques/uniqueness/deadly_pattern_resolvers.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

using Cells = SmallList<Cell*, 9>;

bool holdsAllOf(const Cell& c, const Cell& base) { return (candidateMask(c) & candidateMask(base)) == candidateMask(base); }

void attempt(RunContext& ctx, int caller, int kind, const Cells& base) {
    CellTable& t = ctx.表13;
    const int crossKind = 5 - kind;
    for (Cell& c : t.rec) c.b[7] = c.b[6] = c.b[5] = 0;
    for (Cell* s : base) s->b[7] = 1;
    std::string list;
    Cells roofs, roofBases;
    int mateLine = 0;
    for (Cell* s : base) {
        // The base cell is the only cell of its line on this cross line, so marking it b6 keeps it
        // from becoming its own mate.
        s->b[6] = 1;
        const int n = s->candidateCount();
        if (n < 2 || n > (caller == 30 ? 3 : 5)) return;
        Cell* mate = firstInUnit(t, crossKind, s->unit(crossKind), [&](const Cell& c) {
            if (c.b[6] != 0 || c.c0 != 0 || !holdsAllOf(c, *s)) return false;
            if (mateLine) return c.unit(kind) == mateLine;
            return caller == 30 ? c.c1 != s->c1 : c.c1 == s->c1;
        });
        if (!mate) return;
        // The first mate fixes the parallel line; after that, one base cell without a mate on it
        // ends the attempt.
        if (!mateLine) mateLine = mate->unit(kind);
        appendId(list, s->a0);
        appendId(list, mate->a0);
        if (mate->candidateCount() > n) {
            roofs.push_back(mate);
            roofBases.push_back(s);
        }
    }
    if (roofs.empty() || roofs.size() > 2) return;

    DeadlyPattern p;
    p.vc50 = caller;
    for (size_t k = 0; k < roofs.size(); ++k) {
        const Cell& s = *roofBases[k];
        p.cv0.fill(0);
        int n = 0;
        for (int d = 1; d <= 9; ++d)
            if (s.has(d)) p.cv0[++n] = d;
        if (caller == 31) p.cb17 = n;
        // Extras are measured against the roof's own base cell: base {1,2} under mate {1,2,5}
        // gives extra 5.
        setRoof(p, static_cast<int>(k) + 1, *roofs[k], [&](int d) { return !s.has(d); });
        roofs[k]->b[5] = 1;
    }
    if (roofs.size() == 1) {
        p.cm1 = 1;
    } else {
        p.cm1 = 2;
        p.cc0 = kind;
        p.cv52 = mateLine;
    }
    p.af15 = list;
    程序007(ctx, p);
    // For caller 31 typeOne in 程序008 takes its digits from af, so this copy must come before that
    // call.
    if (caller == 31)
        for (int k = 1; k <= p.cb17; ++k) p.af[k] = p.cv0[k];
    程序008(ctx, p);
}

}  // namespace

void findLineRectangles(RunContext& ctx, int caller) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (int kind = 2; kind <= 3; ++kind)
        for (int line = 1; line <= 9; ++line) {
            Cells empties;
            for (int id : unitCells(kind, line))
                if (t.byId(id).c0 == 0) empties.push_back(&t.byId(id));
            if (caller == 31) {
                if (empties.size() >= 4 && empties.size() <= 7) attempt(ctx, caller, kind, empties);
                continue;
            }
            for (int box = 1; box <= 9; ++box) {
                Cells segment;
                bool full = true;
                int mask = 0;
                for (int id : unitCells(kind, line)) {
                    Cell& c = t.byId(id);
                    if (c.c1 != box) continue;
                    segment.push_back(&c);
                    full = full && c.c0 == 0;
                    mask |= candidateMask(c);
                }
                // The digits are counted over the whole segment: {1,2}, {2,3} and {1,3} make three
                // and pass, a fourth digit fails. A box the line does not cross gives an empty
                // segment.
                if (segment.empty() || !full || __builtin_popcount(mask) != 3) continue;
                attempt(ctx, caller, kind, segment);
            }
        }
    t.openAfresh();
}
