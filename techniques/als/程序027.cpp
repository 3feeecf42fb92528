// Line ALS ring with two bivalue cells: the line ALS of a bivalue start cell, T1 {x, y, z}
// and T2 {x, y, w}, closes a ring T1 -z- B1 -v- B2 -w- T2 through two bivalue cells. Every
// link of the ring is then strong: z, w and v leave the lines they link along, and x and
// y are locked in the ALS.

#include "techniques/als/als_fixed_shapes.h"

using namespace als_patterns;

namespace {

void startCell(RunContext& ctx, Cell& start, const Pass& pass) {
    CellTable& t = ctx.表13;
    LineAls als;
    if (!findLineAls(t, pass, start, als)) return;
    Cell &t1 = *als.t1, &t2 = *als.t2;
    const int z = als.z, w = als.w;
    const std::vector<int> xy = digitsOf(maskOf(start));
    CellSet tried;
    eachUnmarkedIn(t, pass.crossKind(), pass.crossOf(t1), tried,
                   // T1 itself can turn bivalue by a ring's own removals; it is never B1.
                   [&](const Cell& c) { return &c != &t1 && bivalue(c) && c.has(z); },
                   [&](Cell& b1) {
                       const int v = lowestDigit(maskOf(b1) & ~bit(z));
                       Cell* b2 = nullptr;
                       for (int id : unitCells(pass.lineKind, pass.lineOf(b1)))
                           if (pass.crossOf(t.byId(id)) == pass.crossOf(t2)) b2 = &t.byId(id);
                       if (v == w || !bivalue(*b2) || maskOf(*b2) != (bit(v) | bit(w))) return;

                       Deduction ded(ctx, causeList({&start, &t1, &t2, &b1, b2}));
                       for (int id : unitCells(pass.crossKind(), pass.crossOf(t1))) {
                           Cell& c = t.byId(id);
                           if (&c != &t1 && &c != &b1) ded.remove(c, z);
                       }
                       for (int id : unitCells(pass.crossKind(), pass.crossOf(t2))) {
                           Cell& c = t.byId(id);
                           if (&c != &t2 && &c != b2) ded.remove(c, w);
                       }
                       for (int id : unitCells(pass.lineKind, pass.lineOf(start))) {
                           Cell& c = t.byId(id);
                           if (&c != &start && &c != &t1 && &c != &t2 && c.has(xy[0])) ded.removeAll(c, xy);
                       }
                       for (int id : unitCells(pass.lineKind, pass.lineOf(b1))) {
                           Cell& c = t.byId(id);
                           if (&c != &b1 && &c != b2) ded.remove(c, v);
                       }
                       if (t1.c1 == t2.c1)
                           for (int id : unitCells(1, b1.c1)) {
                               Cell& c = t.byId(id);
                               if (&c != &b1 && &c != b2) ded.remove(c, v);
                           }
                       if (!ded.removed()) return;
                       for (Cell* c : {&t1, &t2, &b1, b2}) ded.setLinked(*c, {z, w});
                       ded.close();
                   });
}

}  // namespace

void 程序027(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.vc40 = 1;
    eachStart(ctx, 2, true, [&](Cell& start, const Pass& pass, CellSet&) { startCell(ctx, start, pass); });
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序027, Args::None);
