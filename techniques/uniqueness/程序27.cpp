// Incomplete unique rectangle types 6 and 7: a bivalue corner A {x,y}, a diagonal corner D
// holding both digits, and the corners R (A's row, D's column) and C (D's row, A's column),
// which need hold only one of them. Places are counted outside the four corners.
//   6: D = {x,y} and x has no other place in the two lines that pass through both boxes;
//      x on R and C would leave A = D = y, a deadly pattern, so R and C lose x.
//   7: x has no other place in D's row and D's column; D = y would put x on R and C and y
//      on A, so D loses y.

#include <string>

#include "techniques/uniqueness/extract_walk.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

void 程序27(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    forEachExtractCell(ctx, 7, [&](Cell& copy) {
        const auto [x, y] = pairOf(copy);
        Cell& a = t.byId(copy.a0);
        for (Cell& c : t.rec) c.b[7] = c.b[6] = 0;
        a.b[7] = 1;
        for (;;) {
            Cell* d = t.first([&](const Cell& c) {
                return holdsBoth(c, x, y) && c.b[6] == 0 && c.c1 != a.c1 && c.c2 != a.c2 && c.c3 != a.c3;
            });
            if (!d) break;
            d->b[6] = 1;
            const bool dBivalue = bivalue(*d);
            for (Cell& c : t.rec) c.b[5] = 0;
            for (int g : {x, y}) {
                Cell& r = cellAt(t, a.c2, d->c3);
                Cell& c = cellAt(t, d->c2, a.c3);
                if (!r.has(g) || !c.has(g)) continue;
                r.b[5] = 1;
                for (Cell& cell : t.rec) cell.b[4] = 0;
                for (Cell* corner : {&a, d, &r, &c}) corner->b[4] = 1;
                if (!twoBoxes(a, r, c)) continue;
                // Places of a digit in a line outside the corners.
                auto outside = [&t](int kind, int number, int digit) {
                    return countInUnit(t, kind, number, [digit](const Cell& c) { return c.b[4] == 0 && c.has(digit); });
                };
                auto none = [&](int digit, int kind, const Cell& p, const Cell& q) {
                    return outside(kind, p.unit(kind), digit) == 0 && outside(kind, q.unit(kind), digit) == 0;
                };
                const bool rInBox = r.c1 == a.c1, cInBox = c.c1 == a.c1;
                int removeDigit = 0, linked = 0;
                bool typeSix = true;
                if (dBivalue && rInBox && !cInBox && none(x, 2, a, *d)) {
                    removeDigit = linked = x;
                } else if (dBivalue && rInBox && !cInBox && none(y, 2, a, *d)) {
                    removeDigit = linked = y;
                } else if (dBivalue && cInBox && !rInBox && none(x, 3, a, *d)) {
                    removeDigit = linked = x;
                } else if (dBivalue && cInBox && !rInBox && none(y, 3, a, *d)) {
                    removeDigit = linked = y;
                } else if (none(x, 2, *d, *d) && none(x, 3, *d, *d)) {
                    removeDigit = y, linked = x, typeSix = false;
                } else if (none(y, 2, *d, *d) && none(y, 3, *d, *d)) {
                    removeDigit = x, linked = y, typeSix = false;
                } else {
                    continue;
                }
                const int n = patternSlot(ctx);
                const std::string cause = idList({&a, d, &r, &c});
                bool removed = false;
                if (typeSix) {
                    for (Cell* target : {&r, &c}) removed |= removeInSlot(*target, removeDigit, n, cause);
                } else {
                    removed = removeInSlot(*d, removeDigit, n, cause);
                }
                if (!removed) continue;
                for (Cell* corner : {&a, d, &r, &c}) showLinked(*corner, n, {linked});
                firstWithSlot(t, n)->c7 =
                    typeSix ? "残缺唯一矩形 类型 6 二链列型" : "残缺唯一矩形 类型 7 隐性类型";
                advancePatternSlot(ctx);
            }
        }
    });
}

REGISTER_PROGRAM(程序27, Args::None);
