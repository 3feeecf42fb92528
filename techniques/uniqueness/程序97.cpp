// Avoidable rectangle from two conjugate pairs: digit d has exactly two places P1, P2 in a
// row and exactly two, the shared corner and P3, in the column of one of them; Q, opposite
// the shared corner, is placed (not given) with w. The shared corner taking w would put d
// on its row partner and on P3, and the four cells could swap d and w; so it loses w.

#include <string>
#include <utility>

#include "core/unit_totals.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

void 程序97(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (Cell& c : t.rec) c.b[7] = 0;
    ctx.ty1 = unitTotals(t, 2);  // the table stays ordered by row
    for (Cell& row : ctx.ty1) {
        row.b[7] = 1;
        for (int d = 1; d <= 9; ++d) {
            if (row.a[d] != 7) continue;
            for (Cell& c : t.rec) c.b[7] = 0;
            Cell* p1 = firstInUnit(t, 2, row.c2, [d](const Cell& c) { return c.has(d); });
            Cell* p2 = p1 ? t.next(p1, [&](const Cell& c) { return c.c2 == row.c2 && c.has(d); }) : nullptr;
            if (!p2) continue;  // a removal of this run left one place
            p1->b[7] = p2->b[7] = 1;
            const int in1 = placesIn(t, 3, p1->c3, d), in2 = placesIn(t, 3, p2->c3, d);
            if (in1 != 2 && in2 != 2) continue;
            for (int side = 1; side <= 2; ++side) {
                Cell* shared = side == 1 ? p1 : p2;
                Cell* partner = side == 1 ? p2 : p1;
                if ((side == 1 ? in1 : in2) != 2) continue;
                Cell* p3 = firstInUnit(t, 3, shared->c3, [&](const Cell& c) { return &c != shared && c.has(d); });
                p3->b[7] = 1;
                Cell& q = cellAt(t, p3->c2, partner->c3);
                if (q.c0 == 0 || q.d0 != 0) continue;
                if (shared->c1 != partner->c1 && shared->c1 != p3->c1) continue;
                const int w = q.c0;
                const int n = patternSlot(ctx);
                if (!removeInSlot(*shared, w, n, idList({p1, p2, p3, &q}))) continue;
                for (Cell* c : {p1, p2, p3, &q}) showLinked(*c, n, {d});
                q.c4 = 1;
                advancePatternSlot(ctx);
            }
        }
    }
    ctx.ty1.clear();
}

REGISTER_PROGRAM(程序97, Args::None);
