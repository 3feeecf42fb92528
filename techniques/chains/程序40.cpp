// Two-box bivalue ring: pivot A {x,y}; B {x,z} in A's line; C {x,w} in B's box off the
// line; D {z,w,y} in A's box on C's parallel line. B or D is z, so the cell E of that
// line in B's box loses z.

#include "core/technique.h"
#include "techniques/chains/wing_common.h"

namespace {

bool bivalueWith(const Cell& c, int in, int out) { return c.b[0] == 7 && c.has(in) && !c.has(out); }

void attempt(CellTable& t, int& vc40, Cell& a, int kind, int x, int y, int d2) {
    Cell* b = t.first([&](const Cell& c) { return c.unit(kind) == a.unit(kind) && bivalueWith(c, x, y); });
    if (!b) return;
    const int z = wing::otherDigit(*b, x);
    Cell* c = t.first([&](const Cell& k) {
        return bivalueWith(k, x, y) && !k.has(z) && k.c1 == b->c1 && k.unit(kind) != a.unit(kind);
    });
    if (!c) return;
    const int w = wing::otherDigit(*c, x);
    Cell* d = t.first([&](const Cell& k) {
        return k.b[0] == 6 && k.has(z) && k.has(w) && k.has(y) && k.unit(kind) == c->unit(kind) && k.c1 == a.c1;
    });
    if (!d) return;
    Cell* e = t.first([&](const Cell& k) {
        return k.unit(kind) == c->unit(kind) && k.c1 == b->c1 && &k != c && &k != d && k.has(d2);
    });
    if (!e || !e->has(z)) return;
    const int n = vc40;
    wing::removeInSlot(*e, z, n, wing::ids({&a, b, c, d, e}), false);
    if (n < 9)
        for (Cell* p : {&a, b, c, d}) p->e[n] = std::string(1, static_cast<char>('0' + z));
    wing::advanceSlot9(vc40);
}

}  // namespace

void 程序40(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    ctx.ty1.clear();
    t.openAfresh();
    wing::clearMark(t, 7);
    wing::eachUnmarked(
        t, wing::markB(7), [](const Cell& c) { return c.b[0] == 7; },
        [&](Cell& a) {
            const int d1 = wing::lowerDigit(a), d2 = wing::higherDigit(a);
            for (int kind : {2, 3}) {
                attempt(t, ctx.vc40, a, kind, d1, d2, d2);
                attempt(t, ctx.vc40, a, kind, d2, d1, d2);
            }
            return true;
        });
    t.openAfresh();
}

REGISTER_PROGRAM(程序40, Args::None);
