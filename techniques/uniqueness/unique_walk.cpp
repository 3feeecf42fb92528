/*
 * Grows one chain of cells per bivalue start and direction, taking the first fitting cell at each
 * step without backtracking. Pass 1 runs along rows and crosses by columns, pass 2 the reverse.
 * Mark b5 holds the walked cells: it bounds the walk and keeps them out of the resolvers' targets
 * and partners, so it is cleared before each pass.
 */
#include "techniques/uniqueness/unique_walk.h"

#include "core/small_list.h"
#include "techniques/uniqueness/deadly_pattern_resolvers.h"
#include "techniques/uniqueness/extract_walk.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

void findUniqueWalks(RunContext& ctx, int caller) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    forEachExtractCell(ctx, 7, [&](Cell& floor) {
        const auto [x, y] = pairOf(floor);
        auto walkable = [x, y](const Cell& c) { return c.b[5] == 0 && holdsBoth(c, x, y); };

        for (int pass = 1; pass <= 2; ++pass) {
            const int lineKind = pass == 1 ? 2 : 3, crossKind = pass == 1 ? 3 : 2;
            t.openAfresh();
            for (Cell& c : t.rec) c.b[5] = c.b[6] = 0;
            Cell& f1 = t.byId(floor.a0);
            f1.b[5] = 1;
            SmallList<Cell*, 81> walk{&f1}, roofs;  // each cell is walked once
            auto take = [&](Cell* c) {
                c->b[5] = 1;
                walk.push_back(c);
                if (c->candidateCount() >= 3) roofs.push_back(c);
            };
            // The second floor must be bivalue too, so roofs can only appear from the third cell
            // on.
            Cell* f2 = firstInUnit(t, lineKind, f1.unit(lineKind), [&](const Cell& c) { return walkable(c) && bivalue(c); });
            if (!f2) continue;
            take(f2);
            bool closed = false;
            for (Cell* at = f2;;) {
                Cell* across = firstInUnit(t, crossKind, at->unit(crossKind), walkable);
                if (!across) break;
                take(across);
                // One turn brings the walk to four cells. If that has not closed it, the next
                // cross step makes five and ends the search for caller 18.
                if (caller == 18 && walk.size() > 4) break;
                Cell* along = firstInUnit(t, lineKind, across->unit(lineKind), walkable);
                if (!along) break;
                take(along);
                // f1 is marked and cannot be entered again, so closing means reaching its cross
                // line: r1c1, r1c5, r2c5, r2c1 closes in column 1.
                if (along->unit(crossKind) == f1.unit(crossKind)) {
                    closed = true;
                    break;
                }
                at = along;
            }
            if (!closed || roofs.empty() || roofs.size() > 2) continue;
            // Six or more cells make a deadly pattern only when every unit they touch holds two.
            const bool deadly = walk.size() == 4 ? floorsInTwoBoxes(*walk[0], *walk[1], *walk[2]) : twoPerUnit(walk);
            // With floors r1c1 and r1c5, a third corner r2c5 lies in box 2 like the second floor
            // and passes, while r4c5 in box 5 fails.
            if (!deadly) continue;

            DeadlyPattern p;
            p.vc50 = caller;
            auto extra = [x, y](int d) { return d != x && d != y; };
            setRoof(p, 1, *roofs[0], extra);
            if (roofs.size() == 2) {
                setRoof(p, 2, *roofs[1], extra);
                setTwoRoofConfiguration(p);
            } else {
                p.cm1 = 1;
                p.cv65 = 7;
            }
            p.cv0[1] = x;
            p.cv0[2] = y;
            for (const Cell* c : walk) appendId(p.af15, c->a0);
            setFloorCells(p, pass, f1, *f2);
            程序007(ctx, p);
            程序008(ctx, p);
        }
    });
}
