// Two-digit loop with two trivalue cells: bivalue cells {x,y} A, B, C, each seeing the one
// before, so C takes A's digit. A trivalue cell D {x,y,z} that sees C and a trivalue cell
// E {x,y,z} in A's row and D's column cannot both avoid z: D would take the other digit
// than C, E the other than A, twice in one column. So z leaves the rest of that column.
// A long path runs C, D2, E2 over two more bivalue cells before the trivalue cells F, G.

#include <initializer_list>
#include <string>

#include "core/cell_extract.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

// None of the given search marks.
bool unmarked(const Cell& c, std::initializer_list<int> marks) {
    for (int k : marks)
        if (c.b[k] != 0) return false;
    return true;
}

// z leaves the cells of a column without `mark`; true when something was removed.
bool clearColumn(CellTable& t, int column, int mark, int z, int n, const std::string& cause) {
    bool removed = false;
    for (int id : unitCells(3, column)) {
        Cell& c = t.byId(id);
        if (c.b[mark] == 0) removed |= removeInSlot(c, z, n, cause);
    }
    return removed;
}

}  // namespace

void 程序68(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    makeCellExtract(ctx, 7);
    t.openAfresh();
    auto finish = [&] {
        ctx.ty1.clear();
        t.openAfresh();
    };
    for (Cell& copy : ctx.ty1) {
        copy.b[7] = 1;
        const auto [x, y] = pairOf(copy);
        Cell& a = t.byId(copy.a0);
        auto pairCell = [x, y](const Cell& c) { return bivalue(c) && holdsBoth(c, x, y); };
        auto triple = [x, y](const Cell& c) { return trivalue(c) && holdsBoth(c, x, y); };
        for (int pass = 1; pass <= 2; ++pass) {
            const int line = pass == 1 ? 2 : 3, cross = pass == 1 ? 3 : 2;
            for (Cell& c : t.rec) c.b[7] = c.b[6] = 0;
            a.b[7] = 1;
            for (int bTry = 1; bTry <= 2; ++bTry) {
                const int bKind = bTry == 1 ? line : 1;
                Cell* b = firstInUnit(t, bKind, a.unit(bKind), [&](const Cell& c) { return &c != &a && pairCell(c); });
                if (!b) continue;
                b->b[6] = 1;
                for (Cell& c : t.rec) c.b[5] = 0;
                for (int cTry = 1; cTry <= 2; ++cTry) {
                    const int cKind = cTry == 1 ? cross : 1;
                    Cell* c = firstInUnit(t, cKind, b->unit(cKind), [&](const Cell& c) {
                        return c.b[7] == 0 && c.b[6] == 0 && c.b[5] == 0 && pairCell(c);
                    });
                    if (!c) continue;
                    c->b[5] = 1;
                    for (Cell& cell : t.rec) cell.b[4] = cell.b[8] = 0;
                    for (;;) {
                        Cell* d = t.first([&](const Cell& cell) {
                            return triple(cell) && sees(cell, *c) && cell.b[7] == 0 && cell.b[6] == 0 &&
                                   cell.b[5] == 0 && cell.b[4] == 0;
                        });
                        if (!d) break;
                        d->b[4] = 1;
                        const int z = thirdDigit(*d, x, y);
                        Cell& e = cellAt(t, a.c2, d->c3);
                        if (triple(e) && e.has(z) && e.b[4] == 0) {
                            e.b[4] = 1;
                            const int n = patternSlot(ctx);
                            const bool linked = ctx.vc40 < 9;
                            if (clearColumn(t, d->c3, 4, z, n, idList({&a, b, c, d, &e})) && linked) {
                                showLinked(*d, n, {z});
                                showLinked(e, n, {z});
                                advancePatternSlot(ctx);
                            }
                            continue;
                        }
                        // The long path from C, through D2 and E2 to F and G. D2 is no A, B, C
                        // or D2 tried before, E2 no E2 tried before either, F and G no cell
                        // taken so far.
                        for (;;) {
                            Cell* d2 = t.first([&](const Cell& cell) { return pairCell(cell) && sees(cell, *c) && unmarked(cell, {5, 6, 7, 8}); });
                            if (!d2) break;
                            d2->b[8] = 1;
                            for (Cell& cell : t.rec) cell.b[3] = 0;
                            for (;;) {
                                Cell* e2 = t.first([&](const Cell& cell) { return pairCell(cell) && sees(cell, *d2) && unmarked(cell, {3, 5, 6, 7, 8}); });
                                if (!e2) break;
                                e2->b[3] = 1;
                                for (Cell& cell : t.rec) cell.b[2] = 0;
                                for (;;) {
                                    Cell* f = t.first([&](const Cell& cell) { return triple(cell) && sees(cell, *e2) && unmarked(cell, {2, 4}); });
                                    if (!f) break;
                                    f->b[2] = 1;
                                    const int fz = thirdDigit(*f, x, y);
                                    Cell& g = cellAt(t, a.c2, f->c3);
                                    if (!triple(g) || !g.has(fz) || !unmarked(g, {2, 4})) continue;
                                    g.b[2] = 1;
                                    const int n = patternSlot(ctx);
                                    if (clearColumn(t, f->c3, 2, fz, n, idList({&a, b, c, d2, e2, f, &g}))) {
                                        if (ctx.vc40 < 9) {
                                            showLinked(*f, n, {fz});
                                            showLinked(g, n, {fz});
                                        }
                                        return finish();
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    finish();
}

REGISTER_PROGRAM(程序68, Args::None);
