// Box cell pair ALS-XZ: a bivalue start cell S {k, m} and a bivalue partner P {k, z} of
// its box form an ALS {k, m, z}; in another box of the band (stack), T1 {z, k, w} on P's
// row (column) and exactly two cells {k, m, w} form an ALS linked to it by z. The first
// cell of that box on S's row (column) that sees S and both {k, m, w} cells loses m.

#include "techniques/als/als_fixed_shapes.h"

using namespace als_patterns;

namespace {

// One arrangement: T1 along P's line of `lineKind`, the target along S's.
void arrangement(RunContext& ctx, Cell& s, Cell& p, int k, int m, int z, int lineKind) {
    CellTable& t = ctx.表13;
    Cell* t1 = firstIn(t, lineKind, p.unit(lineKind),
                       [&](const Cell& c) { return c.c1 != s.c1 && trivalue(c) && c.has(z) && c.has(k); });
    if (!t1) return;
    const int w = lowestDigit(maskOf(*t1) & ~(bit(z) | bit(k)));
    const int boxC = t1->c1;
    const Mask kmw = bit(k) | bit(m) | bit(w);
    std::vector<Cell*> us;
    for (int id : unitCells(1, boxC))
        if (trivalue(t.byId(id)) && maskOf(t.byId(id)) == kmw) us.push_back(&t.byId(id));
    if (us.size() != 2) return;
    Cell* target = firstIn(t, 1, boxC, [&](const Cell& c) {
        return c.unit(lineKind) == s.unit(lineKind) && &c != us[0] && &c != us[1] && c.has(m);
    });
    if (!target) return;
    Deduction ded(ctx, causeList({&s, &p, t1, us[0], us[1]}));
    ded.remove(*target, m);
    if (!ded.removed()) return;
    for (Cell* c : us) ded.setLinked(*c, {m});
    for (Cell* c : {&s, &p, t1}) ded.setLinked(*c, {z});
    ded.close();
}

void startCell(RunContext& ctx, Cell& s) {
    const std::vector<int> xy = digitsOf(maskOf(s));
    for (int j = 0; j < 2; ++j) {
        const int k = xy[j], m = xy[1 - j];
        CellSet tried;
        eachUnmarkedIn(ctx.表13, 1, s.c1, tried, [&](const Cell& c) { return bivalue(c) && c.has(k) && !c.has(m); },
                       [&](Cell& p) {
                           const int z = lowestDigit(maskOf(p) & ~bit(k));
                           arrangement(ctx, s, p, k, m, z, 2);
                           arrangement(ctx, s, p, k, m, z, 3);
                       });
    }
}

}  // namespace

void 程序023(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.ty1.clear();
    ctx.vc40 = 1;
    eachStart(ctx, 2, false, [&](Cell& start, const Pass&, CellSet&) { startCell(ctx, start); });
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序023, Args::None);
