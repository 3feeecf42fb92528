// Avoidable rectangle: two placed (not given) cells P1 = a and P2 = b sharing a box and a
// line, and the two empty cells R1 (holding a) and R2 (holding b) that close the rectangle
// in another box. R1 = a with R2 = b would let the four cells swap a and b, so R1 and R2 are
// handed to the resolvers as roofs.

#include "techniques/uniqueness/deadly_pattern_resolvers.h"
#include "techniques/uniqueness/rectangle_corners.h"

namespace {

bool holds(const Cell& c, int d) { return d >= 1 && d <= 9 && c.has(d); }

}  // namespace

void 程序96(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (Cell& c : t.rec) c.c4 = 0;
    for (int a = 1; a <= 9; ++a) {
        for (Cell& c : t.rec) c.b[7] = 0;
        for (Cell& p1 : t.rec) {
            if (p1.c0 != a || p1.d0 != 0 || p1.b[7] != 0) continue;
            p1.b[7] = 1;
            for (int pass = 1; pass <= 2; ++pass) {
                const int lineKind = pass == 1 ? 2 : 3, crossKind = pass == 1 ? 3 : 2;
                for (Cell& c : t.rec) c.b[6] = 0;
                for (Cell& p2 : t.rec) {
                    if (p2.c1 != p1.c1 || p2.unit(lineKind) != p1.unit(lineKind)) continue;
                    if (p2.d0 != 0 || p2.c0 == a || p2.b[6] != 0) continue;
                    p2.b[6] = 1;
                    const int b = p2.c0;  // 0 for an empty cell, which closes no rectangle
                    for (Cell& c : t.rec) c.b[3] = 0;
                    for (Cell& r1 : t.rec) {
                        if (r1.unit(crossKind) != p2.unit(crossKind) || r1.c1 == p1.c1) continue;
                        if (!r1.has(a) || r1.b[3] != 0) continue;
                        r1.b[3] = 1;
                        Cell* r2 = &crossing(t, lineKind, r1, p1);
                        if (!holds(*r2, b) || r2->b[5] != 0) continue;

                        for (Cell& c : t.rec) c.b[5] = 0;
                        p1.c4 = p2.c4 = 1;
                        r1.b[5] = r2->b[5] = 1;
                        DeadlyPattern p;
                        p.vc50 = 96;
                        auto extra = [a, b](int d) { return d != a && d != b; };
                        setRoof(p, 1, r1, extra);
                        setRoof(p, 2, *r2, extra);
                        p.cm1 = 2;
                        p.cc0 = lineKind;
                        p.cv52 = r1.unit(lineKind);
                        p.cv0[1] = a;
                        p.cv0[2] = b;
                        for (int id : {p1.a0, p2.a0, r1.a0, r2->a0}) appendId(p.af15, id);
                        程序007(ctx, p);
                        程序008(ctx, p);
                    }
                }
            }
        }
    }
    t.openAfresh();
}

REGISTER_PROGRAM(程序96, Args::None);
