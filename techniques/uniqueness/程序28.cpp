// Locked unique rectangle: a digit d whose only four places are the corners of a rectangle
// in two boxes takes one diagonal, and a digit e held by all four corners cannot take the
// other (d and e could be exchanged). When e has no place outside the corners on one of the
// two lines passing through both boxes and exactly one, X, on the other, e must sit on X:
// X keeps only e.
//
// The box type (one corner covering e's other places in the band) is not built: the corner
// taking e leaves room for e in the band's third box and in D's box off the cross lines, so
// its removal is not forced.

#include <string>

#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"

void 程序28(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (int d = 1; d <= 9; ++d) {
        if (t.count([d](const Cell& c) { return c.has(d); }) != 4) continue;
        for (Cell& c : t.rec) c.b[6] = 0;
        Cell* a = t.first([d](const Cell& c) { return c.has(d); });
        a->b[6] = 1;
        Cell* r = t.next(a, [&](const Cell& c) { return c.has(d) && c.c2 == a->c2; });
        Cell* c = t.next(a, [&](const Cell& c) { return c.has(d) && c.c3 == a->c3; });
        if (!r || !c) continue;
        r->b[6] = c->b[6] = 1;
        Cell& dd = cellAt(t, c->c2, r->c3);
        if (!dd.has(d) || !twoBoxes(*a, *r, *c)) continue;
        dd.b[6] = 1;

        // The lines through both boxes.
        const int kind = r->c1 != a->c1 ? 2 : 3;
        const int line1 = a->unit(kind), line2 = kind == 2 ? c->c2 : r->c3;
        for (int e = 1; e <= 9; ++e) {
            if (e == d || !a->has(e) || !r->has(e) || !c->has(e) || !dd.has(e)) continue;
            Cell* fifth = nullptr;
            int on1 = 0, on2 = 0;
            for (int line : {line1, line2})
                for (int id : unitCells(kind, line)) {
                    Cell& x = t.byId(id);
                    if (x.b[6] != 0 || !x.has(e)) continue;
                    (line == line1 ? on1 : on2)++;
                    fifth = &x;
                }
            if (!((on1 == 1 && on2 == 0) || (on1 == 0 && on2 == 1))) continue;
            const int n = patternSlot(ctx);
            const std::string cause = idList({a, r, c, &dd, fifth});
            bool removed = false;
            for (int other = 1; other <= 9; ++other)
                if (other != e) removed |= removeInSlot(*fifth, other, n, cause);
            if (!removed) continue;
            for (Cell* cell : {a, r, c, &dd, fifth}) showLinked(*cell, n, {e});
            Cell* first = firstWithSlot(t, n);
            first->c7 = "死锁唯一矩形 标准类型";
            first->c8 = "Locked UR Type 1";
            advancePatternSlot(ctx);
        }
    }
    t.openAfresh();
}

REGISTER_PROGRAM(程序28, Args::None);
