// Rectangle around a bivalue cell: in one box a bivalue cell A {x,y}, a trivalue cell B
// {x,y,z} on A's line and a trivalue cell C {x,y,z} on B's cross line; outside the box, wide
// cells D (on A's line) and E (on C's line) holding x, y and z close a rectangle with B and C.
// When z has no place on D's cross line but D and E, D = x (or y) would force B = z, C = y
// (or x) and E = z: B, C, D, E would be a deadly pattern. So D loses x and y.

#include <string>

#include "techniques/uniqueness/extract_walk.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

bool wideWith(const Cell& c, int x, int y, int z) { return c.c0 == 0 && c.b[0] <= 5 && holdsBoth(c, x, y) && c.has(z); }

}  // namespace

void 程序25(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    forEachExtractCell(ctx, 7, [&](Cell& copy) {
        const auto [x, y] = pairOf(copy);
        Cell& a = t.byId(copy.a0);
        for (Cell& c : t.rec) c.b[7] = 0;
        a.b[7] = 1;
        for (int pass = 1; pass <= 2; ++pass) {
            const int line = pass == 1 ? 2 : 3, cross = pass == 1 ? 3 : 2;
            for (Cell& c : t.rec) c.b[6] = 0;
            for (;;) {
                Cell* b = firstInUnit(t, 1, a.c1, [&](const Cell& c) {
                    return &c != &a && c.unit(line) == a.unit(line) && trivalue(c) && holdsBoth(c, x, y) &&
                           c.b[6] == 0;
                });
                if (!b) break;
                b->b[6] = 1;
                const int z = thirdDigit(*b, x, y);
                Cell* c = firstInUnit(t, 1, a.c1, [&](const Cell& c) {
                    return c.unit(cross) == b->unit(cross) && trivalue(c) && holdsBoth(c, x, y) && c.has(z) &&
                           c.b[6] == 0;
                });
                if (!c) continue;
                c->b[6] = 1;
                for (Cell& cell : t.rec) cell.b[5] = 0;
                for (;;) {
                    Cell* d = firstInUnit(t, line, a.unit(line), [&](const Cell& cell) {
                        return cell.c1 != a.c1 && wideWith(cell, x, y, z) && cell.b[5] == 0;
                    });
                    if (!d) break;
                    d->b[5] = 1;
                    Cell& e = line == 2 ? cellAt(t, c->c2, d->c3) : cellAt(t, d->c2, c->c3);
                    if (!wideWith(e, x, y, z)) continue;
                    e.b[6] = 1;
                    const int zPlaces = countInUnit(t, cross, d->unit(cross), [z](const Cell& cell) { return cell.has(z); });
                    if (zPlaces != 2) continue;  // D and E hold z: no other place on the line
                    const int n = patternSlot(ctx);
                    const std::string cause = idList({&a, b, c, d, &e});
                    removeInSlot(*d, x, n, cause);
                    removeInSlot(*d, y, n, cause);
                    d->d[y].clear();  // the cause list goes on x only
                    showLinked(a, n, {x, y});
                    showLinked(*d, n, {z});
                    showLinked(e, n, {z});
                    advancePatternSlot(ctx);
                }
            }
        }
    });
}

REGISTER_PROGRAM(程序25, Args::None);
