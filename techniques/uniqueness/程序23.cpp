// Six-cell extended rectangle from two trivalue cells with the same three candidates.

#include "techniques/uniqueness/rectangle_corners.h"
#include "techniques/uniqueness/six_cell_rectangle.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

// Extends a starting pair of trivalue cells to six cells and hands them over. For each start, c3
// and c5 are taken on c1's cross line, each in a box of its own away from c1, and their partners
// c4 and c6 lie where their lines cross c2. Each choice is the first match only, so a later check
// that fails ends the search for that start.
bool exactly(const Cell& c, int mask) { return c.c0 == 0 && candidateMask(c) == mask; }
int bit(int d) { return 1 << d; }

void search(RunContext& ctx, const SixCellStart& s) {
    CellTable& t = ctx.表13;
    int digits[3], n = 0;
    for (int d = 1; d <= 9; ++d)
        if (s.copy.has(d)) digits[n++] = d;
    const int x = digits[0], y = digits[1], z = digits[2];
    const int cross = s.c1.unit(s.crossKind);
    auto inCross = [&](const Cell& c) { return c.unit(s.crossKind) == cross && c.c1 != s.c1.c1; };

    Cell* c3 = nullptr;
    // The full triple comes first, so a cell with only two of the digits is used only when no
    // triple stands on the line.
    for (int mask : {bit(x) | bit(y) | bit(z), bit(x) | bit(y), bit(x) | bit(z), bit(y) | bit(z)}) {
        c3 = firstInUnit(t, s.crossKind, cross, [&](const Cell& c) { return inCross(c) && exactly(c, mask); });
        if (c3) break;
    }
    if (!c3) return;
    const bool three = trivalue(*c3);
    int d1 = x, d2 = y, d3 = z;
    if (!three) {
        int k = 0;
        for (int d = 1; d <= 9; ++d)
            if (c3->has(d)) (k++ == 0 ? d1 : d2) = d;
        d3 = z;
    }
    auto isPattern = [=](int d) { return d == d1 || d == d2 || d == d3; };

    Cell& c4 = crossing(t, s.lineKind, *c3, s.c2);
    if (!exactly(c4, candidateMask(*c3))) return;
    c3->b[7] = c4.b[7] = 1;

    Cell* c5 = firstInUnit(t, s.crossKind, cross, [&](const Cell& c) {
        if (!inCross(c) || c.c1 == c3->c1) return false;
        if (three) return c.has(x) + c.has(y) + c.has(z) >= 2;
        return c.has(d3) && (c.has(d1) || c.has(d2));
    });
    if (!c5) return;
    int pattern[2], np = 0;
    for (int d = 1; d <= 9; ++d)
        if (c5->has(d) && isPattern(d)) {
            if (np < 2) pattern[np] = d;
            ++np;
        }
    // With pattern digits 1, 2, 3, a c5 of {1,3,7} counts 2 and goes on; {1,2,3,7} counts 3 and
    // ends the search.
    if (np != 2) return;

    Cell& c6 = crossing(t, s.lineKind, *c5, s.c2);
    if (!c6.has(pattern[0]) || !c6.has(pattern[1])) return;
    auto extras = [&](const Cell& c) {
        int e = 0;
        for (int d = 1; d <= 9; ++d) e += c.has(d) && !isPattern(d);
        return e;
    };
    // A digit outside the pattern must remain: c6 {1,3} passes with c5 {1,3,7}, but c6 {1,2,3}
    // fails whatever c5 holds.
    const bool handOver = (c6.candidateCount() >= 3 && extras(c6) > 0) || (bivalue(c6) && extras(*c5) > 0);
    if (!handOver) return;
    handOverSixCells(ctx, 23, s, *c3, c4, *c5, c6, pattern[0], pattern[1], isPattern);
}

}  // namespace

void 程序23(RunContext& ctx) {
    ctx.vc40 = 1;
    forEachSixCellStart(ctx, 6, [&](const SixCellStart& s) { search(ctx, s); });
}

REGISTER_PROGRAM(程序23, Args::None);
