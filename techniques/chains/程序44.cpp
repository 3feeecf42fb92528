// Bivalue conjugate-pair pattern: A {X,Y}; a cell B holding X and Y whose row and column
// carry conjugate pairs of X and Y; one end C of them lines up with A, and the cell T at
// A's line and the other end D's line loses a digit. The first removal ends the run.

#include "core/cell_extract.h"
#include "core/technique.h"
#include "techniques/chains/wing_common.h"

namespace {

std::string digits(int p, int q = 0) {
    std::string s(1, static_cast<char>('0' + p));
    if (q) s += static_cast<char>('0' + q);
    return s;
}

struct Case {
    bool xInRow;   // needs X twice in B's row (else Y twice in B's row)
    int cDigit;    // 0 = X, 1 = Y
    int cLine;     // line of B holding C: 2 row, 3 column
    int dLine;
    int removed;   // 0 = X, 1 = Y
};
// The four cases in order. C, the other end on B's line cLine, must share A's line of
// kind dLine; T lies on that line of A and on D's line of kind cLine.
constexpr Case kCases[4] = {
    {true, 0, 2, 3, 1},
    {false, 1, 2, 3, 0},
    {true, 1, 3, 2, 0},
    {false, 0, 3, 2, 1},
};

// Tries B against A; returns true when the run's removal was made.
bool tryB(CellTable& t, Cell& a, Cell& b, int x, int y) {
    const bool xRow = chains::placesIn(t, 2, b.c2, x) == 2, yRow = chains::placesIn(t, 2, b.c2, y) == 2;
    const bool xCol = chains::placesIn(t, 3, b.c3, x) == 2, yCol = chains::placesIn(t, 3, b.c3, y) == 2;
    if (!((xRow && yCol) || (xCol && yRow))) return false;
    for (const Case& k : kCases) {
        if (k.xInRow ? !(xRow && yCol) : !(yRow && xCol)) continue;
        const int cd = k.cDigit == 0 ? x : y, dd = k.cDigit == 0 ? y : x;
        Cell* c = chains::firstOf(t, chains::unitRecords(k.cLine, b.unit(k.cLine)),
                                  [&](const Cell& q) { return q.has(cd) && q.b[6] == 0; });
        if (c) c->c6 = digits(cd);
        Cell* d = chains::firstOf(t, chains::unitRecords(k.dLine, b.unit(k.dLine)),
                                  [&](const Cell& q) { return q.has(dd) && q.b[6] == 0; });
        if (d) d->c6 = digits(dd);
        // C in B's row must share A's column; C in B's column must share A's row.
        if (!c || !d || c->unit(k.dLine) != a.unit(k.dLine)) continue;
        Cell& target = t.byId(k.cLine == 2 ? 10 * d->c2 + a.c3 : 10 * a.c2 + d->c3);
        const int digit = k.removed == 0 ? x : y;
        if (!target.empty() || !target.has(digit) || &target == &a) continue;
        wing::removeInSlot(target, digit, 1, wing::ids({&a, &b, c, d}));
        for (Cell* p : {&a, &b, c, d}) p->e[1] = p->c6;
        return true;
    }
    return false;
}

}  // namespace

void 程序44(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    makeCellExtract(ctx, 7);
    t.openAfresh();
    for (Cell& ea : ctx.ty1) {
        ea.b[7] = 1;
        t.openAfresh();
        for (Cell& c : t.rec) {
            c.b[7] = c.b[6] = 0;
            c.c6.clear();
            c.e[1].clear();
            c.e[2].clear();
            c.e[3].clear();
        }
        const int x = wing::lowerDigit(ea), y = wing::higherDigit(ea);
        Cell& a = t.byId(ea.a0);
        a.b[7] = 1;
        a.c6 = digits(x, y);
        bool done = false;
        wing::eachUnmarked(
            t, wing::markB(6),
            [&](const Cell& q) {
                return q.has(x) && q.has(y) && (q.b[0] == 7 || q.b[0] == 6) && q.c1 != a.c1 && q.c2 != a.c2 &&
                       q.c3 != a.c3;
            },
            [&](Cell& b) {
                b.c6 = digits(x, y);
                done = tryB(t, a, b, x, y);
                return !done;
            });
        if (done) {
            ctx.ty1.clear();
            return;
        }
    }
    ctx.ty1.clear();
    wing::clearMark(t, 7);
    t.openAfresh();
}

REGISTER_PROGRAM(程序44, Args::None);
