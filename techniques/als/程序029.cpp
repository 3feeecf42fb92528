// Twin trivalue cells chain: two trivalue cells S and S2 with the same candidates where a
// box crosses a line, and a chain C1 -c- C2 -d- C3 -e- C4. If the third cell X of that
// crossing took p, S and S2 would hold the other two digits and the chain would leave C4
// without a candidate, so X loses p.

#include "techniques/als/als_fixed_shapes.h"

using namespace als_patterns;

namespace {

// Tests one digit p of the twin cells for removal from X. The nested searches fix C1, C2, C3 and
// C4 in turn, each taking its digits from the cells before it, and a full chain becomes one
// deduction. startCell finds S2 and X and calls this once per digit. For twins {1,2,3} and p = 1,
// the cells {1,2,4}, {1,5}, {4,5,6} and {1,2,6} are forced to 4, 5, 6 and nothing.
void chainsFor(RunContext& ctx, Cell& s, Cell& s2, Cell& x, const Pass& pass, int p, int pair1, int pair2) {
    CellTable& t = ctx.表13;
    const int box = s.c1, line = pass.lineOf(s);
    CellSet triedC1, takenC2;
    eachUnmarkedIn(
        t, 1, box, triedC1,
        [&](const Cell& c) {
            // Holding exactly one of the pair digits leaves C1 a single digit c once p and the
            // pair are gone.
            return !takenC2.test(c) && pass.lineOf(c) != line && trivalue(c) && c.has(p) && (c.has(pair1) != c.has(pair2));
        },
        [&](Cell& c1) {
            const int a = c1.has(pair1) ? pair1 : pair2, b = a == pair1 ? pair2 : pair1;
            const int c = lowestDigit(maskOf(c1) & ~(bit(p) | bit(a)));
            const int lineC1 = pass.lineOf(c1);
            auto onC1Line = [&](const Cell& y) { return y.c1 == box && pass.lineOf(y) == lineC1; };
            // The test against c also keeps C1 from being found as its own C2.
            Cell* c2 = firstIn(t, 1, box, [&](const Cell& y) {
                return onC1Line(y) && bivalue(y) && y.has(p) && !y.has(a) && !y.has(b) && !y.has(c);
            });
            if (!c2)
                c2 = firstIn(t, 1, box, [&](const Cell& y) {
                    return onC1Line(y) && trivalue(y) && y.has(p) && y.has(a) && !y.has(b) && !y.has(c);
                });
            if (!c2) return;
            takenC2.set(*c2);
            // C2 is {p, d} or {p, a, d}; both shrink to d.
            const int d = lowestDigit(maskOf(*c2) & ~(bit(p) | bit(a)));
            CellSet triedC3;
            eachUnmarkedIn(
                t, pass.lineKind, lineC1, triedC3,
                [&](const Cell& y) {
                    return y.c1 != box && trivalue(y) && y.has(c) && y.has(d) && !y.has(p) && !y.has(a) && !y.has(b);
                },
                [&](Cell& c3) {
                    const int e = lowestDigit(maskOf(c3) & ~(bit(c) | bit(d)));
                    const Mask epa = bit(e) | bit(p) | bit(a);
                    // C4 loses p to X and a to the twins along the line, and e to C3 in its box.
                    Cell* c4 = firstIn(t, 1, c3.c1,
                                       [&](const Cell& y) { return pass.lineOf(y) == line && trivalue(y) && maskOf(y) == epa; });
                    if (!c4) return;
                    Deduction ded(ctx, causeList({&s, &s2, &c1, c2, &c3, c4}));
                    ded.remove(x, p);
                    if (!ded.removed()) return;
                    for (Cell* y : {&c1, c2, &c3, c4}) ded.setLinked(*y, {c, d, e});
                    ded.close();
                });
        });
}

void startCell(RunContext& ctx, Cell& s, CellSet& started) {
    CellTable& t = ctx.表13;
    const Mask digits = maskOf(s);
    // Only started keeps S from matching itself, so S must already be in it.
    Cell* s2 = firstIn(t, 1, s.c1, [&](const Cell& c) { return !started.test(c) && trivalue(c) && maskOf(c) == digits; });
    if (!s2) return;
    started.set(*s2);
    Pass pass;
    if (s2->c2 == s.c2)
        pass.lineKind = 2;
    else if (s2->c3 == s.c3)
        pass.lineKind = 3;
    else
        return;
    // Box and line cross in three cells, so X is always found.
    Cell* x = nullptr;
    for (int id : unitCells(pass.lineKind, pass.lineOf(s)))
        if (Cell& c = t.byId(id); c.c1 == s.c1 && &c != &s && &c != s2) x = &c;
    const std::vector<int> ds = digitsOf(digits);
    // Each digit takes the part of p once; the order of the other two doesn't matter, as C1
    // decides which is a.
    for (int j = 0; j < 3; ++j) chainsFor(ctx, s, *s2, *x, pass, ds[j], ds[(j + 1) % 3], ds[(j + 2) % 3]);
}

}  // namespace

void 程序029(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.vc40 = 1;
    eachStart(ctx, 3, false, [&](Cell& start, const Pass&, CellSet& started) { startCell(ctx, start, started); });
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序029, Args::None);
