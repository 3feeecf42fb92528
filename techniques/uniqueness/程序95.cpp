// Avoidable rectangle from three placed corners: P1 and P2 placed with the same value v on
// a diagonal, Q placed with w on a third corner, none of them a given, the four corners in
// two boxes. The fourth corner R taking w would let the four cells swap v and w, so R
// loses w.

#include <string>

#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"

namespace {

bool placed(const Cell& c) { return c.c0 > 0 && c.d0 == 0; }

}  // namespace

void 程序95(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (Cell& c : t.rec) c.c4 = 0;
    for (int v = 1; v <= 9; ++v) {
        for (Cell& c : t.rec) c.b[7] = 0;
        for (;;) {
            Cell* p1 = t.first([v](const Cell& c) { return placed(c) && c.c0 == v && c.b[7] == 0; });
            if (!p1) break;
            p1->b[7] = 1;
            for (Cell& c : t.rec) c.b[6] = 0;
            for (;;) {
                Cell* p2 = t.first([&](const Cell& c) {
                    return placed(c) && c.c0 == v && c.b[7] == 0 && c.b[6] == 0 && &c != p1 && !sees(c, *p1);
                });
                if (!p2) break;
                p2->b[6] = 1;
                Cell* q = &cellAt(t, p1->c2, p2->c3);
                Cell* r = &cellAt(t, p2->c2, p1->c3);
                if (!placed(*q)) std::swap(q, r);
                if (!placed(*q)) continue;
                if ((q->c1 == p1->c1) == (q->c1 == p2->c1)) continue;
                const int w = q->c0;
                const int n = patternSlot(ctx);
                if (!removeInSlot(*r, w, n, idList({p1, p2, q, r}))) continue;
                p1->c4 = p2->c4 = q->c4 = 1;
                advancePatternSlot(ctx);
            }
        }
    }
    t.openAfresh();
}

REGISTER_PROGRAM(程序95, Args::None);
