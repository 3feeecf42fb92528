// Line ALS-XZ with a bivalue cell: a bivalue start cell {x, y} and two trivalue cells of
// its line {x, y, z} and {x, y, w} form an ALS; a bivalue {z, w} in the box of one of the
// trivalue cells links to it by that cell's digit, and the other digit goes from the
// cells that see both of its holders.

#include "techniques/als/als_fixed_shapes.h"

using namespace als_patterns;

namespace {

void startCell(RunContext& ctx, Cell& start, const Pass& pass) {
    CellTable& t = ctx.表13;
    LineAls als;
    if (!findLineAls(t, pass, start, als)) return;
    Cell *t1 = als.t1, *t2 = als.t2;
    const int z = als.z, w = als.w;
    const Mask zw = bit(z) | bit(w);
    auto pairIn = [&](int box) { return firstIn(t, 1, box, [&](const Cell& c) { return bivalue(c) && maskOf(c) == zw; }); };
    Cell* b = pairIn(t1->c1);
    Cell* linked = t2;  // the ALS cell whose digit goes
    int gone = w;
    if (!b) {
        b = pairIn(t2->c1);
        if (!b) return;
        linked = t1;
        gone = z;
    }
    Deduction ded(ctx, causeList({&start, t1, t2, b}));
    for (Cell& c : t.rec)
        if (&c != t1 && &c != t2 && &c != b && c.has(gone) && seesAll(c, {linked, b})) ded.remove(c, gone);
    if (!ded.removed()) return;
    for (Cell* c : {t1, t2, b}) ded.setLinked(*c, {z, w});
    ded.close();
}

}  // namespace

void 程序024(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.ty1.clear();
    ctx.vc40 = 1;
    eachStart(ctx, 2, true, [&](Cell& start, const Pass& pass, CellSet&) { startCell(ctx, start, pass); });
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序024, Args::None);
