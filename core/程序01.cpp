/*
 * Looks for units without a filled cell where all nine digits have two places, or all have three,
 * and writes out the candidates of their cells. The mark b[6] carries the find from the search to
 * the output and is cleared at the end.
 */
#include "core/give_up_hint.h"
#include "core/unit_totals.h"

void 程序01(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (Cell& c : t.rec) {
        c.b[7] = 1;
        c.b[6] = 0;
        c.b[5] = 0;
    }
    for (int n = 2; n <= 3; ++n)
        for (int kind = 1; kind <= 3; ++kind) {
            const std::vector<Cell> totals = unitTotals(t, kind);
            for (int u = 1; u <= 9; ++u) {
                const Cell& total = totals[u - 1];
                bool house = total.c0 == 0;  // no filled cell
                // For n = 2 each total must be 7: seven cells without the digit.
                for (int d = 1; d <= 9 && house; ++d) house = total.a[d] == 9 - n;
                if (!house) continue;
                for (int id : unitCells(kind, u))
                    if (t.byId(id).c0 == 0) t.byId(id).b[6] = 1;
            }
        }
    t.openAfresh();
    for (Cell& c : t.rec) {
        if (c.b[6] == 1)
            for (int d = 1; d <= 9; ++d)
                if (c.a[d] == 0) {
                    appendDigit(c.f[1], d);
                    c.d[d] = idText(c.a0);
                }
        c.b[7] = c.b[6] = c.b[5] = 0;
    }
}
