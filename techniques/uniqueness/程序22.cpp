// Unique rectangle types 6 and 7: a bivalue corner A {x,y} and three corners R, C, D that
// hold both digits, in two boxes.
//   6: x has two places in each of the rectangle's four lines and D = {x,y}. x sits on one
//      diagonal; on R and C it would leave A = D = y, a deadly pattern; so R and C lose x.
//   7: x has two places in D's row and D's column. D = y would put x on R and C and y on A,
//      a deadly pattern; so D loses y.

#include <string>

#include "techniques/uniqueness/extract_walk.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

void 程序22(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    auto open = [](const Cell& c, int x, int y) { return c.c0 == 0 && c.b[0] <= 7 && holdsBoth(c, x, y); };
    forEachExtractCell(ctx, 7, [&](Cell& copy) {
        const auto [x, y] = pairOf(copy);
        Cell& a = t.byId(copy.a0);
        for (Cell& c : t.rec) c.b[7] = c.b[6] = 0;
        a.b[7] = 1;
        for (;;) {
            Cell* r = firstInUnit(t, 2, a.c2, [&](const Cell& c) { return &c != &a && open(c, x, y) && c.b[6] == 0; });
            if (!r) break;
            r->b[6] = 1;
            for (Cell& c : t.rec) c.b[5] = 0;
            for (;;) {
                // A itself is no C: the rectangle would fold onto A's row.
                Cell* c = firstInUnit(t, 3, a.c3, [&](const Cell& c) {
                    return &c != &a && open(c, x, y) && c.b[6] == 0 && c.b[5] == 0;
                });
                if (!c) break;
                c->b[5] = 1;
                Cell& d = cellAt(t, c->c2, r->c3);
                if (!open(d, x, y) || !twoBoxes(a, *r, *c)) continue;
                auto placesOn4Lines = [&](int digit, bool aLines) {
                    const int rows = placesIn(t, 2, d.c2, digit), cols = placesIn(t, 3, d.c3, digit);
                    if (!aLines) return rows == 2 && cols == 2;
                    return rows == 2 && cols == 2 && placesIn(t, 2, a.c2, digit) == 2 && placesIn(t, 3, a.c3, digit) == 2;
                };
                int removeDigit = 0, linked = 0;
                bool typeSix = false;
                if (bivalue(d) && placesOn4Lines(x, true)) {
                    removeDigit = x, linked = y, typeSix = true;
                } else if (bivalue(d) && placesOn4Lines(y, true)) {
                    removeDigit = y, linked = x, typeSix = true;
                } else if (placesOn4Lines(x, false)) {
                    removeDigit = y, linked = y;
                } else if (placesOn4Lines(y, false)) {
                    removeDigit = x, linked = x;
                } else {
                    continue;
                }
                const int n = patternSlot(ctx);
                const std::string cause = idList({&a, r, c, &d});
                bool removed = false;
                if (typeSix) {
                    for (Cell* target : {r, c}) removed |= removeInSlot(*target, removeDigit, n, cause);
                } else {
                    removed = removeInSlot(d, removeDigit, n, cause);
                }
                if (!removed) continue;
                for (Cell* corner : {&a, r, c, &d}) showLinked(*corner, n, {linked});
                firstWithSlot(t, n)->c7 = typeSix ? "唯一矩形 类型 6 二链列型" : "唯一矩形 类型 7 隐性类型";
                advancePatternSlot(ctx);
            }
        }
    });
}

REGISTER_PROGRAM(程序22, Args::None);
