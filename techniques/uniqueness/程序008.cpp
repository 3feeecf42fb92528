// Hidden side of the deadly-pattern resolvers: type 1, type 3 with a hidden subset, type 4.

#include "techniques/uniqueness/resolver_support.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

using resolver::unmarked;

// Returns a separate list in ascending order, so the searches that use it try lower digits first.
std::vector<int> candidatesOf(const Cell& c) {
    std::vector<int> out;
    for (int d = 1; d <= 9; ++d)
        if (c.has(d)) out.push_back(d);
    return out;
}

void typeOne(RunContext& ctx, DeadlyPattern& p) {
    // A cv55 of 7, the b0 value of bivalue cells, moves the target to roof 2; otherwise it is roof
    // 1.
    Cell& roof = ctx.表13.byId(p.cv55 == 7 ? p.cv64 : p.cv54);
    resolver::Deduction d;
    d.typeText = "1 标准类型";
    d.typeNumber = 1;
    d.targets = {&roof};
    if (p.vc50 == 31)
        for (int k = 1; k <= p.cb17 && k <= 9; ++k) d.digits.push_back(p.af[k]);
    else
        d.digits = {p.cv0[1], p.cv0[2]};
    d.cause = p.af15;
    p.cv50 = 0;
    resolver::apply(ctx, p, d);
}

// A hidden subset on the common line: the partners keep only the subset digits.
void hiddenSubset(RunContext& ctx, DeadlyPattern& p, std::vector<Cell*> partners, std::vector<int> subset) {
    resolver::Deduction d;
    d.typeText = subset.size() == 2 ? "3 隐性数对" : subset.size() == 3 ? "3 隐性三组" : "3 隐性四组";
    d.typeNumber = 3;
    d.targets = partners;
    // The partners are the targets, and they lose everything outside the subset: with subset 4, 7,
    // 2 a partner {2,4,9} loses 9.
    d.digits = resolver::allBut(subset);
    d.cause = p.af15;
    for (Cell* c : partners) appendId(d.cause, c->a0);
    d.roofDigits = {p.cv0[1], p.cv0[2]};
    d.partners = partners;
    d.subset = subset;
    p.cv50 = 0;
    resolver::apply(ctx, p, d);
}

void typeThree(RunContext& ctx, DeadlyPattern& p) {
    CellTable& t = ctx.表13;
    const int kind = p.cc0, line = p.cv52, x = p.cv0[1], y = p.cv0[2];
    auto unmarkedPlaces = [&](int d) { return countInUnit(t, kind, line, [d](const Cell& c) { return unmarked(c) && c.has(d); }); };
    // Subset digits other than x and y are counted over the whole line, pattern cells
    // included: a roof holding one could take it.
    auto allPlaces = [&](int d) { return placesIn(t, kind, line, d); };
    // The counts must see every place of x and y outside the roofs: a marked partner that
    // holds one of them (the naked side may just have taken it) could take it instead.
    if (firstInUnit(t, kind, line, [&](const Cell& c) {
            return !unmarked(c) && c.a0 != p.cv54 && c.a0 != p.cv64 && (c.has(x) || c.has(y));
        }))
        return;
    const int nx = unmarkedPlaces(x), ny = unmarkedPlaces(y);

    // The roofs cannot take both x and y, or the deadly pattern would be complete. If x and y have
    // one shared place outside them, that cell must be x or y; asking for three candidates ensures
    // it has something to lose.
    if (nx == 1 && ny == 1) {
        if (Cell* pair = firstInUnit(t, kind, line, [&](const Cell& c) {
                return unmarked(c) && c.has(x) && c.has(y) && c.candidateCount() >= 3;
            })) {
            pair->b[5] = 1;
            hiddenSubset(ctx, p, {pair}, {x, y});
            return;
        }
        // Both searches succeed because each count is 1. When x and y share a cell with no other
        // candidate, a and b are that same cell and the loop finds no z.
        Cell* a = firstInUnit(t, kind, line, [&](const Cell& c) { return unmarked(c) && c.has(x); });
        Cell* b = firstInUnit(t, kind, line, [&](const Cell& c) { return unmarked(c) && c.has(y); });
        for (int z : candidatesOf(*a)) {
            if (z == x || z == y) continue;
            // z must sit in a and b alone. With x 4, y 7, a {2,4,9} and b {2,5,7}, z is 2, so a
            // loses 9 and b loses 5.
            if (b->has(z) && allPlaces(z) == 2) {
                hiddenSubset(ctx, p, {a, b}, {x, y, z});
                return;
            }
        }
        return;
    }

    // One pattern digit has no place outside the roofs, so a roof takes it. The other digit, g,
    // then cannot go in the second roof and must fall in one of its one or two places on the line.
    int g;
    if ((nx == 1 || nx == 2) && ny == 0)
        g = x;
    else if ((ny == 1 || ny == 2) && nx == 0)
        g = y;
    else
        return;
    const int ng = g == x ? nx : ny;
    // b4 marks a and each b chosen so far, so no cell fills two roles.
    for (int id : unitCells(kind, line)) t.byId(id).b[4] = 0;
    Cell* a = firstInUnit(t, kind, line, [&](const Cell& c) { return unmarked(c) && c.has(g); });
    a->b[4] = 1;
    for (int z : candidatesOf(*a)) {
        if (z == x || z == y) continue;
        const int nz = allPlaces(z);
        if (nz != 2 && nz != 3) continue;
        // When g has two places, b must be the second one; otherwise g could land outside the
        // partners.
        Cell* b = firstInUnit(t, kind, line, [&](const Cell& c) {
            return unmarked(c) && c.b[4] == 0 && c.has(z) && (ng == 1 || c.has(g));
        });
        if (!b) continue;
        b->b[4] = 1;
        // Two partners are enough only here; otherwise a fourth digit w, shared by b and one more
        // cell, is needed.
        if (nz == 2 && ng == 1) {
            hiddenSubset(ctx, p, {a, b}, {x, y, z});
            return;
        }
        for (int w : candidatesOf(*b)) {
            if (w == x || w == y || w == z || allPlaces(w) != 2) continue;
            // When z has three places the last partner must be the third, so that g, z and w have
            // no place outside a, b and c. With g 4, a {2,4,5}, b {2,4,9} and c {2,6,9}, z is 2
            // and w is 9: a loses 5 and c loses 6.
            if (Cell* c = firstInUnit(t, kind, line, [&](const Cell& c) {
                    return unmarked(c) && c.b[4] == 0 && c.has(w) && (nz == 2 || c.has(z));
                })) {
                hiddenSubset(ctx, p, {a, b, c}, {x, y, z, w});
                return;
            }
        }
    }
}

void typeFour(RunContext& ctx, DeadlyPattern& p) {
    CellTable& t = ctx.表13;
    const int kind = p.cc0, line = p.cv52, x = p.cv0[1], y = p.cv0[2];
    auto unmarkedPlaces = [&](int d) { return countInUnit(t, kind, line, [d](const Cell& c) { return unmarked(c) && c.has(d); }); };
    // Counted afresh here, because typeThree may have just removed candidates from this line.
    const int nx = unmarkedPlaces(x), ny = unmarkedPlaces(y);
    const int mx = placesIn(t, kind, line, x), my = placesIn(t, kind, line, y);

    // Four-cell patterns whose floors share a box, in either pass.
    if (p.fourCells() && p.cv11 == p.cv21) return;
    Cell& r1 = t.byId(p.cv54);
    Cell& r2 = t.byId(p.cv64);
    if (r1.c2 != r2.c2 && r1.c3 != r2.c3) return;
    if (p.vc50 == 26 && !(r2.has(x) && r2.has(y))) return;

    // If x has just two places on the line and these are the roofs, one roof must be x. The other
    // cannot be y without completing the pattern, so y leaves both; the second case swaps the
    // digits.
    int removed, confined;
    if (nx == 0 && mx == 2)
        removed = y, confined = x;
    else if (ny == 0 && my == 2)
        removed = x, confined = y;
    else
        return;
    resolver::Deduction d;
    d.typeText = "4 共轭对型";
    d.typeNumber = 4;
    d.targets = {&r1, &r2};
    d.digits = {removed};
    d.cause = p.af15;
    d.roofDigits = {removed, confined};
    p.cv50 = 0;
    resolver::apply(ctx, p, d);
}

}  // namespace

void 程序008(RunContext& ctx, DeadlyPattern& p) {
    if (p.cm1 == 1) {
        // Checks the same id that typeOne will look up, since the choice between the roofs depends
        // on cv55.
        if (validCellId(p.cv55 == 7 ? p.cv64 : p.cv54)) typeOne(ctx, p);
        return;
    }
    if (p.cm1 != 2 || !validCellId(p.cv54) || !validCellId(p.cv64)) return;
    typeThree(ctx, p);
    // Type 4 is tried whether or not typeThree removed anything, but not for callers 30 and 31 of
    // findLineRectangles.
    if (p.vc50 < 30) typeFour(ctx, p);
}
