// Box-line pair ALS-XZ: a bivalue start cell S and a cell Q of its box on its line form an
// ALS {x, y, q}; four cells R, T, U, V of another box along the line form an ALS
// {q, k, m, r, t} whose only q (R) shares the line with Q. k and m go from the cells that
// see all their holders in both sets.

#include "techniques/als/als_fixed_shapes.h"

using namespace als_patterns;

namespace {

void startCell(RunContext& ctx, Cell& s, const Pass& pass) {
    CellTable& t = ctx.表13;
    const Mask xy = maskOf(s);
    const int line = pass.lineOf(s), boxA = s.c1;
    auto onLineInA = [&](const Cell& c) { return c.c1 == boxA && pass.lineOf(c) == line; };
    Cell* q = firstIn(t, 1, boxA, [&](const Cell& c) { return onLineInA(c) && bivalue(c) && countOf(maskOf(c) & xy) == 1; });
    if (!q) q = firstIn(t, 1, boxA, [&](const Cell& c) { return onLineInA(c) && trivalue(c) && (maskOf(c) & xy) == xy; });
    if (!q) return;
    const int qd = lowestDigit(maskOf(*q) & ~xy);
    const int k = highestDigit(maskOf(*q) & xy);
    const int m = lowestDigit(xy & ~bit(k));

    Cell* r = firstIn(t, pass.lineKind, line,
                      [&](const Cell& c) { return c.c1 != boxA && trivalue(c) && c.has(qd) && c.has(k) && !c.has(m); });
    if (!r) return;
    const int rd = lowestDigit(maskOf(*r) & ~(bit(qd) | bit(k)));
    const int boxC = r->c1;
    Cell* tc = firstIn(t, 1, boxC, [&](const Cell& c) {
        return pass.lineOf(c) != line && trivalue(c) && c.has(k) && c.has(rd) && !c.has(m);
    });
    if (!tc) return;
    const int td = lowestDigit(maskOf(*tc) & ~(bit(k) | bit(rd)));
    Cell* u = firstIn(t, 1, boxC, [&](const Cell& c) {
        return pass.lineOf(c) == pass.lineOf(*tc) && trivalue(c) && c.has(td) && c.has(k) && c.has(m);
    });
    if (!u) return;
    Cell* v = firstIn(t, 1, boxC, [&](const Cell& c) {
        return pass.lineOf(c) != line && bivalue(c) && maskOf(c) == (bit(rd) | bit(m));
    });
    if (!v) return;

    Cell* const pattern[] = {&s, q, r, tc, u, v};
    Deduction ded(ctx, causeList({&s, q, r, tc, u, v}));
    for (int d : {k, m}) {
        std::vector<const Cell*> holders;
        for (const Cell* c : pattern)
            if (c->has(d)) holders.push_back(c);
        for (Cell& c : t.rec) {
            bool seesEvery = true;
            for (const Cell* h : holders) seesEvery &= sees(c, *h);
            if (!contains(pattern, c) && seesEvery) ded.remove(c, d);
        }
    }
    if (!ded.removed()) return;
    for (Cell* c : pattern) ded.setLinked(*c, {k, m});
    ded.close();
}

}  // namespace

void 程序025(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.vc40 = 1;
    eachStart(ctx, 2, true, [&](Cell& start, const Pass& pass, CellSet&) { startCell(ctx, start, pass); });
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序025, Args::None);
