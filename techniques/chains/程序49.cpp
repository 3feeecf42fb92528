// Bivalue box-cross: two bivalue cells A, B {X,Y} in different bands and stacks and the
// box at a crossing K of their lines. When the box's four cells off the cross through K
// are solved and hold neither X nor Y, X and Y both sit on the cross inside the box, so
// they leave the rest of its row and column and K itself.

#include "core/technique.h"
#include "techniques/chains/wing_common.h"

namespace {

// The crossing at row r and column c if it lies outside both boxes with three or more
// candidates.
Cell* crossing(CellTable& t, const Cell& a, const Cell& b, int r, int c) {
    Cell& k = t.byId(10 * r + c);
    return (k.c1 != a.c1 && k.c1 != b.c1 && k.b[0] < 7) ? &k : nullptr;
}

}  // namespace

void 程序49(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    wing::clearMark(t, 7);
    wing::eachUnmarked(
        t, wing::markB(7), [](const Cell& c) { return c.b[0] == 7; },
        [&](Cell& a) {
            for (Cell& c : t.rec) c.b[5] = c.b[6] = 0;
            a.b[5] = 1;
            const int x = wing::lowerDigit(a), y = wing::higherDigit(a);
            Cell* b = t.first([&](const Cell& c) {
                return c.b[0] == 7 && c.has(x) && c.has(y) && c.c1 != a.c1 && c.c2 != a.c2 && c.c3 != a.c3;
            });
            if (!b) return true;
            b->b[7] = b->b[5] = 1;
            Cell* k = crossing(t, a, *b, a.c2, b->c3);
            if (!k) k = crossing(t, a, *b, b->c2, a.c3);
            if (!k) return true;
            const int row = k->c2, col = k->c3;

            // The box qualifies only with its four off-cross cells solved, none with X or Y.
            std::vector<Cell*> offCross;
            for (Cell& c : t.rec) {
                if (c.c1 != k->c1) continue;
                if (c.c2 == row || c.c3 == col)
                    c.b[6] = 1;
                else
                    offCross.push_back(&c);
            }
            for (Cell* c : offCross)
                if (c->empty() || c->c0 == x || c->c0 == y) return true;
            for (Cell* c : offCross) c->c9 = 1;
            k->b[6] = 0;

            const std::string cause = wing::ids({&a, b});
            const int n = ctx.vc40;
            bool removed = false;
            for (Cell& c : t.rec) {
                if (!c.empty() || c.b[6] != 0 || c.b[5] != 0 || (c.c2 != row && c.c3 != col)) continue;
                removed |= wing::removeInSlot(c, x, n, cause, false);
                removed |= wing::removeInSlot(c, y, n, cause, false);
            }
            if (removed) wing::advanceSlot9(ctx.vc40);
            return true;
        });
    t.openAfresh();
}

REGISTER_PROGRAM(程序49, Args::None);
