// Unique rectangle type 5: a bivalue corner A {x,y}, the trivalue corners R (A's row) and C
// (A's column) with the same third digit z, and a diagonal corner D that holds x and y, or
// is bivalue on z and one of x, y. Unless a corner takes z the four cells would be a deadly
// pattern, so z leaves the cells that see every corner that may hold it.
//   5-1: D = {x,y}; z leaves the cells seeing R and C.
//   5-3: D = {x,y,z}; 5-2: D = {z, x or y}; z leaves the cells of D's box seeing R, C and D.

#include <string>

#include "techniques/uniqueness/extract_walk.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

void 程序21(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    forEachExtractCell(ctx, 7, [&](Cell& copy) {
        const auto [x, y] = pairOf(copy);
        Cell& a = t.byId(copy.a0);
        for (Cell& c : t.rec) c.b[7] = c.b[6] = 0;
        a.b[7] = 1;
        for (;;) {
            Cell* r = firstInUnit(t, 2, a.c2, [&](const Cell& c) {
                return &c != &a && trivalue(c) && holdsBoth(c, x, y) && c.b[6] == 0;
            });
            if (!r) break;
            r->b[6] = 1;
            const int z = thirdDigit(*r, x, y);
            for (Cell& c : t.rec) c.b[5] = 0;
            for (;;) {
                Cell* c = firstInUnit(t, 3, a.c3, [&](const Cell& c) {
                    return trivalue(c) && holdsBoth(c, x, y) && c.b[6] == 0 && c.b[5] == 0;
                });
                if (!c) break;
                c->b[5] = 1;
                if (thirdDigit(*c, x, y) != z || !twoBoxes(a, *r, *c)) continue;
                Cell& d = cellAt(t, c->c2, r->c3);
                const bool full = d.c0 == 0 && d.b[0] <= 7 && holdsBoth(d, x, y);
                const bool isShort = bivalue(d) && d.has(z) && (d.has(x) || d.has(y));
                if (!full && !isShort) continue;
                d.b[5] = 1;

                int sub = 0;
                if (full && bivalue(d)) sub = 1;
                else if (full && trivalue(d) && d.has(z)) sub = 3;
                else if (isShort) sub = 2;
                if (sub == 0) continue;

                const int n = patternSlot(ctx);
                const std::string cause = idList({&a, r, c, &d});
                bool removed = false;
                if (sub == 1) {
                    for (Cell& target : t.rec)
                        if (target.b[5] == 0 && sees(target, *r) && sees(target, *c))
                            removed |= removeInSlot(target, z, n, cause);
                } else {
                    // R outside A's box: D's box on D's row; R in A's box: on D's column.
                    const int kind = r->c1 != a.c1 ? 2 : 3;
                    for (int id : unitCells(1, d.c1)) {
                        Cell& target = t.byId(id);
                        if (target.unit(kind) != d.unit(kind) || target.b[5] != 0 || target.b[6] != 0) continue;
                        removed |= removeInSlot(target, z, n, cause);
                    }
                }
                if (!removed) continue;
                showLinked(*r, n, {z});
                showLinked(*c, n, {z});
                if (sub != 1) showLinked(d, n, {z});
                firstWithSlot(t, n)->c7 = "唯一矩形 类型 5-" + std::to_string(sub);
                advancePatternSlot(ctx);
            }
        }
    });
}

REGISTER_PROGRAM(程序21, Args::None);
