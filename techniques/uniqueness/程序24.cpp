// Six-cell extended rectangle from two bivalue cells with the same two candidates.

#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/six_cell_rectangle.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

// Builds six cells from a starting bivalue pair by adding a second bivalue pair, c3 and c4, that
// shares one digit with it, then a wider c5 in another box and its partner c6. Unlike a search
// that stops at the first failure, each unsuitable c3 just gives way to the next cell on the cross
// line.
void search(RunContext& ctx, const SixCellStart& s) {
    CellTable& t = ctx.表13;
    const auto [x, y] = pairOf(s.copy);
    const int cross = s.c1.unit(s.crossKind);

    for (int id : unitCells(s.crossKind, cross)) {
        Cell& c3 = t.byId(id);
        // Equal answers for x and y mean c3 holds both or neither; exactly one must be shared.
        // From {1,2}, a c3 of {2,5} gives p = 2, q = 1, z = 5.
        if (c3.c1 == s.c1.c1 || !bivalue(c3) || c3.has(x) == c3.has(y) || c3.b[6] != 0) continue;
        c3.b[6] = 1;
        const int p = c3.has(x) ? x : y, q = p == x ? y : x;
        int z = 0;
        for (int d = 1; d <= 9; ++d)
            if (c3.has(d) && d != p) z = d;

        Cell& c4 = crossing(t, s.lineKind, c3, s.c2);
        if (!bivalue(c4) || !c4.has(p) || !c4.has(z)) continue;
        c4.b[6] = 1;

        Cell* c5 = firstInUnit(t, s.crossKind, cross, [&](const Cell& c) {
            return c.c1 != s.c1.c1 && c.c1 != c3.c1 && c.has(q) && c.has(z) && c.candidateCount() >= 3;
        });
        if (!c5) continue;
        auto isPattern = [=](int d) { return d == x || d == q || d == z; };
        int pattern[2], np = 0;
        // c5 holds q and z, so both entries are always filled.
        for (int d = 1; d <= 9 && np < 2; ++d)
            if (c5->has(d) && isPattern(d)) pattern[np++] = d;

        Cell& c6 = crossing(t, s.lineKind, *c5, s.c2);
        if (!c6.has(pattern[0]) || !c6.has(pattern[1])) continue;
        handOverSixCells(ctx, 24, s, c3, c4, *c5, c6, pattern[0], pattern[1], isPattern);
    }
}

}  // namespace

void 程序24(RunContext& ctx) {
    ctx.vc40 = 1;
    forEachSixCellStart(ctx, 7, [&](const SixCellStart& s) { search(ctx, s); });
}

REGISTER_PROGRAM(程序24, Args::None);
