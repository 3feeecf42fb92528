// Trivalue loop: a greedy path of five or six trivalue cells on the same digits x, y, z,
// each sharing a row or column with the one before, and a wider cell where the path's last
// cell and its first cell meet; that closing cell loses x, y and z.
//
// A path like this is not in itself a deadly pattern (a row holding two path cells holds
// the third digit elsewhere), so the removal is made only when the path and the closing
// cell, with the closing cell on x, y or z, could not hold a unique solution.

#include <string>
#include <utility>
#include <vector>

#include "core/cell_extract.h"
#include "techniques/uniqueness/deadly_filling.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

// The closing cell for the path's last cell: of the cells in the first cell's row and the
// last cell's column, and in the last cell's row and the first cell's column, the first
// in cell order holding x and y with four or more candidates.
Cell* closingCell(CellTable& t, const Cell& first, const Cell& last, int x, int y) {
    Cell* one = &t.byId(10 * first.c2 + last.c3);
    Cell* two = &t.byId(10 * last.c2 + first.c3);
    if (t.positionOf(*two) < t.positionOf(*one)) std::swap(one, two);
    for (Cell* c : {one, two})
        if (c->b[0] <= 5 && c->has(x) && c->has(y)) return c;
    return nullptr;
}

}  // namespace

void 程序20(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    makeCellExtract(ctx, 6, {5, 6});
    t.openAfresh();
    auto finish = [&] {
        for (Cell& c : t.rec) c.b[5] = c.b[6] = c.b[7] = 0;
        ctx.ty1.clear();
        t.openAfresh();
    };
    std::vector<Cell>& ex = ctx.ty1;
    for (Cell& t1 : ex) {
        if (t1.b[5] == 1) continue;
        t1.b[5] = t1.b[6] = 1;
        const int digits = candidateMask(t1);
        int xyz[3], k = 0;
        for (int d = 1; d <= 9; ++d)
            if (digits >> d & 1) xyz[k++] = d;
        const int x = xyz[0], y = xyz[1], z = xyz[2];
        for (int kind : {2, 3}) {
            for (Cell& c : ex) c.b[7] = 0;
            auto same = [&](const Cell& c) { return &c != &t1 && c.b[7] == 0 && candidateMask(c) == digits; };
            std::vector<Cell*> path{&t1};
            auto extend = [&](auto&& near) {
                for (Cell& c : ex)
                    if (same(c) && near(c)) {
                        c.b[7] = 1;
                        path.push_back(&c);
                        return true;
                    }
                return false;
            };
            if (!extend([&](const Cell& c) { return c.unit(kind) == t1.unit(kind); })) continue;
            auto nextTo = [&](const Cell& c) { return c.c2 == path.back()->c2 || c.c3 == path.back()->c3; };
            if (!extend(nextTo) || !extend(nextTo) || !extend(nextTo)) continue;
            for (int length = 5; length <= 6; ++length) {
                if (length == 6 && !extend(nextTo)) break;
                Cell* close = closingCell(t, t1, *path.back(), x, y);
                if (!close || close->c0 != 0 || !close->has(z)) continue;
                std::vector<int> ids, masks;
                for (const Cell* c : path) {
                    ids.push_back(c->a0);
                    masks.push_back(candidateMask(t.byId(c->a0)));
                }
                ids.push_back(close->a0);
                masks.push_back(digits);
                if (!noUniqueFilling(ids, masks)) continue;
                std::string cause;
                for (const Cell* c : path) cause += idText(c->a0);
                for (int d : {x, y, z}) removeInSlot(*close, d, 1, cause);
                close->d[y].clear();
                close->d[z].clear();  // the cause list goes on x only
                ctx.vc40 = 2;
                return finish();
            }
        }
        t1.b[6] = 0;
    }
    finish();
}

REGISTER_PROGRAM(程序20, Args::None);
