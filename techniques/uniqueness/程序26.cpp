// Incomplete unique rectangle: two bivalue floor cells on x and y, a third corner holding
// both digits and a fourth corner holding exactly one of them, handed to the resolvers with
// the third corner as roof 1 and the incomplete corner as roof 2.

#include "techniques/uniqueness/deadly_pattern_resolvers.h"
#include "techniques/uniqueness/extract_walk.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

// Collects rectangles with one incomplete corner and passes each to two resolvers. A bivalue cell
// is paired with the first matching cell on its row, then on its column; each floor cell in turn
// lends its cross line to the third corner, and the fourth follows by crossing. Marks in b[6] keep
// the floor cells out of later picks, while b[5] records the third corners already tried.
void 程序26(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    forEachExtractCell(ctx, 7, [&](Cell& floor) {
        const auto [x, y] = pairOf(floor);

        for (int pass = 1; pass <= 2; ++pass) {
            const int lineKind = pass == 1 ? 2 : 3, crossKind = pass == 1 ? 3 : 2;
            for (Cell& c : t.rec) c.b[6] = 0;
            // The marks must go on the table's own cell, because the scans below read the table
            // and not the extract copy.
            Cell& f1 = t.byId(floor.a0);
            f1.b[6] = 1;
            Cell* f2 = firstInUnit(t, lineKind, f1.unit(lineKind), [&](const Cell& c) {
                return c.b[6] == 0 && bivalue(c) && c.has(x) && c.has(y);
            });
            if (!f2) continue;
            f2->b[6] = 1;

            for (int side = 1; side <= 2; ++side) {
                const Cell& tCross = side == 1 ? f1 : *f2;  // the third corner's cross line
                const Cell& qCross = side == 1 ? *f2 : f1;
                for (Cell& c : t.rec) c.b[5] = 0;
                for (;;) {
                    Cell* third = firstInUnit(t, crossKind, tCross.unit(crossKind), [&](const Cell& c) {
                        return c.b[6] == 0 && c.b[5] == 0 && c.has(x) && c.has(y);
                    });
                    if (!third) break;
                    // Marking comes before the checks, so a rejected corner is not found again and
                    // the loop can end.
                    third->b[5] = 1;
                    Cell* q = &crossing(t, lineKind, *third, qCross);
                    // A corner with both digits or neither is passed over: for 1 and 2, {1,5,6}
                    // qualifies, {1,2,5} does not.
                    const bool oneDigit = q->has(x) != q->has(y);
                    if (!oneDigit || !floorsInTwoBoxes(f1, *f2, *third)) continue;
                    q->b[5] = 1;

                    DeadlyPattern p;
                    p.vc50 = 26;
                    auto extra = [x, y](int d) { return d != x && d != y; };
                    setRoof(p, 1, *third, extra);
                    setRoof(p, 2, *q, extra);
                    // Third corner {1,2} with q {1,5,6} gives 1; third corner {1,2,5} gives 2
                    // whatever q holds.
                    p.cm1 = bivalue(*third) && !bivalue(*q) ? 1 : 2;
                    p.cc0 = lineKind;
                    p.cv52 = third->unit(lineKind);
                    p.cv0[1] = x;
                    p.cv0[2] = y;
                    for (int id : {f1.a0, f2->a0, third->a0, q->a0}) appendId(p.af15, id);
                    setFloorCells(p, pass, f1, *f2);
                    // Both resolvers get the same p, which is built anew for each third corner.
                    程序007(ctx, p);
                    程序008(ctx, p);
                }
            }
        }
    });
}

REGISTER_PROGRAM(程序26, Args::None);
