// Bivalue-grave set-up: two trivalue cells on a board otherwise bivalue, handed to the
// naked-side resolver as two roofs with one extra digit each.

#include <vector>

#include "techniques/uniqueness/bivalue_grave.h"
#include "techniques/uniqueness/deadly_pattern_resolvers.h"
#include "techniques/uniqueness/unit_scan.h"

void 程序91(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    int three = 0, four = 0, two = 0, more = 0;
    for (const Cell& c : t.rec) {
        if (c.c0 != 0) continue;
        const int n = c.candidateCount();
        three += n == 3;
        four += n == 4;
        two += n == 2;
        more += n >= 5;
    }
    const int surplus = three + four;
    if ((surplus != 2 && surplus != 3) || more != 0 || two < 9) return;

    for (Cell& c : t.rec) {
        c.b[7] = c.b[6] = c.b[5] = c.b[4] = 0;
        c.c5.clear();
    }
    DeadlyPattern p;
    p.vc50 = 91;
    int extras = 0, others = 0;
    std::vector<Cell*> cells;
    std::vector<std::vector<int>> cellExtras;
    for (int k = 0; k < surplus; ++k) {
        Cell* c = t.first([](const Cell& c) { return c.c0 == 0 && c.candidateCount() >= 3 && c.b[7] == 0; });
        c->b[7] = 1;
        appendId(p.af15, c->a0);
        cells.push_back(c);
        cellExtras.emplace_back();
        for (int d = 1; d <= 9; ++d) {
            if (!c->has(d)) continue;
            if (isExtraDigit(t, *c, d)) {
                cellExtras.back().push_back(d);
                if (++extras <= 9) p.af[extras] = d;
            } else if (++others <= 9) {
                p.cv0[others] = d;
            }
        }
        if (cellExtras.back().empty()) return;
    }
    // Only two trivalue cells with one extra digit each make two roofs, and only when
    // removing the extras really leaves a grave.
    if (surplus != 2 || four != 0 || cellExtras[0].size() != 1 || cellExtras[1].size() != 1) return;
    if (!leavesBivalueGrave(t, {{cells[0]->a0, cellExtras[0][0]}, {cells[1]->a0, cellExtras[1][0]}})) return;

    for (int k = 0; k < 2; ++k) {
        const int extra = cellExtras[k][0];
        setRoof(p, k + 1, *cells[k], [extra](int d) { return d == extra; });
        cells[k]->b[5] = 1;
    }
    setTwoRoofConfiguration(p);
    if (p.cm1 == 3) p.cm1 = 0;  // roofs that share no line resolve nothing here
    程序007(ctx, p);
    t.openAfresh();
}

REGISTER_PROGRAM(程序91, Args::None);
