// Incomplete rectangle with three z corners: a bivalue corner A {x,y}, trivalue corners R
// (A's row) and C (A's column) on x, y, z, and a bivalue corner D holding z and one of x, y.
// Without z on R, C or D the four cells would be a deadly pattern on x and y, so z leaves
// the cells of D's box that see all three.

#include <string>

#include "techniques/uniqueness/extract_walk.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

void 程序59(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    forEachExtractCell(ctx, 7, [&](Cell& copy) {
        Cell& a = t.byId(copy.a0);
        for (Cell& c : t.rec) c.b[7] = c.b[6] = 0;
        a.b[7] = 1;
        if (!bivalue(a)) return;  // its digits are read from the table as it is now
        const auto [x, y] = pairOf(a);
        for (;;) {
            Cell* r = firstInUnit(t, 2, a.c2, [&](const Cell& c) {
                return &c != &a && trivalue(c) && holdsBoth(c, x, y) && c.b[6] == 0;
            });
            if (!r) break;
            r->b[6] = 1;
            const int z = thirdDigit(*r, x, y);
            Cell* c = firstInUnit(t, 3, a.c3, [&](const Cell& c) {
                return &c != &a && trivalue(c) && holdsBoth(c, x, y) && c.has(z);
            });
            if (!c) continue;
            c->b[6] = 1;
            Cell& d = cellAt(t, c->c2, r->c3);
            if (!bivalue(d) || !d.has(z) || !(d.has(x) || d.has(y))) continue;
            d.b[6] = 1;
            const bool withR = d.c1 == r->c1, withC = d.c1 == c->c1;
            if (withR == withC) continue;
            const int kind = withR ? 2 : 3;  // D's row when D shares R's box, else D's column
            const int n = patternSlot(ctx);
            const std::string cause = idList({&a, r, c, &d});
            bool removed = false;
            for (int id : unitCells(1, d.c1)) {
                Cell& target = t.byId(id);
                if (target.unit(kind) == d.unit(kind) && target.b[6] == 0)
                    removed |= removeInSlot(target, z, n, cause);
            }
            if (!removed) continue;
            for (Cell* corner : {r, c, &d}) showLinked(*corner, n, {z});
            advancePatternSlot(ctx);
        }
    });
}

REGISTER_PROGRAM(程序59, Args::None);
