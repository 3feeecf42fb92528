// Bivalue triangle pattern: rows and columns whose three empty cells are bivalue, each pair
// sharing one digit, joined in one box; two further cells T and T2 on one line copy the
// digits of the triangle cells S and S2 of that box's line. When exactly one of T and T2 is
// bivalue, the other loses the digits it copies.
//
// The pattern carries no argument of its own, so the removal is made only when the pattern
// cells, with the other cell holding one of those digits, could not hold a unique solution.

#include <string>
#include <vector>

#include "core/unit_totals.h"
#include "techniques/uniqueness/deadly_filling.h"
#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

// Marks, in mark k, the empty cells of every triangle line of this kind.
void markTriangleLines(CellTable& t, int kind, int k) {
    const std::vector<Cell> totals = unitTotals(t, kind);
    for (int u = 1; u <= 9; ++u) {
        const Cell& total = totals[u - 1];
        if (total.b[7] != 9 || total.b[8] != 6) continue;
        int inAll = 0, inTwo = 0;
        for (int d = 1; d <= 9; ++d) {
            inAll += total.a[d] <= 6;
            inTwo += total.a[d] == 7;
        }
        if (inAll != 0 || inTwo != 3) continue;
        for (int id : unitCells(kind, u))
            if (t.byId(id).c0 == 0) t.byId(id).b[k] = 1;
    }
}

}  // namespace

void 程序33(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (Cell& c : t.rec) {
        c.b[7] = 1;
        for (int k = 3; k <= 6; ++k) c.b[k] = 0;
        c.b[8] = c.c0 != 0 ? 1 : 0;
    }
    markTriangleLines(t, 2, 6);
    markTriangleLines(t, 3, 5);  // the table stays ordered by column from here on

    auto finish = [&] {
        for (Cell& c : t.rec)
            for (int k = 3; k <= 8; ++k) c.b[k] = 0;
    };
    // Marks in b4 the triangle cells of a line (mark k).
    auto markLine = [&t](int kind, int number, int k) {
        for (int id : unitCells(kind, number))
            if (t.byId(id).b[k] == 1) t.byId(id).b[4] = 1;
    };

    Cell* p = t.first([](const Cell& c) { return c.b[6] == 1 && c.b[5] == 1; });
    if (!p) return finish();
    p->b[3] = 1;
    const auto [p1, p2] = pairOf(*p);
    markLine(2, p->c2, 6);
    markLine(3, p->c3, 5);
    Cell* q = t.first([&](const Cell& c) { return c.c1 == p->c1 && (c.b[6] == 1 || c.b[5] == 1) && c.b[4] == 0; });
    if (!q || !holdsBoth(*q, p1, p2)) return finish();
    bool columnCase = false;
    if (q->b[6] == 1) markLine(2, q->c2, 6);
    if (q->b[5] == 1) {
        markLine(3, q->c3, 5);
        columnCase = true;
    }
    // Row case: S, S2 in P's column and T, T2 in Q's column; column case: in the rows.
    const int kind = columnCase ? 2 : 3, sMark = columnCase ? 6 : 5;
    Cell* s = t.first([&](const Cell& c) {
        return c.unit(kind) == p->unit(kind) && c.b[sMark] == 1 && c.b[3] == 0;
    });
    if (!s) return finish();
    s->b[3] = 1;
    Cell* s2 = t.first([&](const Cell& c) {
        return c.unit(kind) == p->unit(kind) && c.b[sMark] == 1 && c.b[3] == 0;
    });
    if (!s2) return finish();
    auto copyOf = [&](const Cell& of) {
        const auto [u, v] = pairOf(of);
        return t.first([&](const Cell& c) {
            return c.c0 == 0 && c.unit(kind) == q->unit(kind) && c.c1 == of.c1 && holdsBoth(c, u, v);
        });
    };
    Cell* tt = copyOf(*s);
    Cell* tt2 = copyOf(*s2);
    if (!tt || !tt2) return finish();
    tt->b[4] = tt2->b[4] = 1;

    Cell* loser = nullptr;
    const Cell* by = nullptr;
    if (bivalue(*tt) && tt2->b[0] <= 6) loser = tt2, by = s2;
    if (bivalue(*tt2) && tt->b[0] <= 6) loser = tt, by = s;
    if (loser) {
        const auto [u, v] = pairOf(*by);
        std::vector<int> ids, masks;
        for (const Cell& c : t.rec)
            if (c.b[4] == 1) {
                ids.push_back(c.a0);
                masks.push_back(&c == loser ? (candidateMask(c) & (1 << u | 1 << v)) : candidateMask(c));
            }
        if (noUniqueFilling(ids, masks)) {
            std::string cause;
            t.scan([&](const Cell& c) {
                if (c.b[4] == 1) cause += idText(c.a0);
            });
            removeInSlot(*loser, u, 1, cause);
            removeInSlot(*loser, v, 1, cause);
            loser->d[v].clear();  // the cause list goes on the lower digit
            ctx.vc40 = 2;
        }
    }
    finish();
}

REGISTER_PROGRAM(程序33, Args::None);
