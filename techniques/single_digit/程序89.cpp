// Three-place line, two box crosses: a line with three places of a digit, two of them
// (Pa, Pb) in box A, whose other places lie on its third cross line X0. On X0 the digit
// has one place S outside A, and the box D of the cell K on S's line and the lone place's
// cross line holds it only on those two lines. Either the lone place or D's places on its
// cross line hold the digit, so the rest of that cross line loses it.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

void 程序89(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    lineScan(ctx, 3, [&](const LinePass& pass, int, int d, const IdList& p, const DigitTotals&) {
        auto isBase = [&](int c) { return c == p[0] || c == p[1] || c == p[2]; };
        for (const ThreePlaceFork& f : forksOf(pass, p)) {
            if (!f.pairInA) continue;
            const IdList inA = pass.boxPlaces(t, f.A, d);
            int x0 = 0;
            for (int c : inA)
                if (pass.cross(c) != f.xa && pass.cross(c) != f.xb) {
                    x0 = pass.cross(c);
                    break;
                }
            if (!x0) continue;
            bool cross = true;
            for (int c : inA) cross &= isBase(c) || pass.cross(c) == x0;
            if (!cross) continue;
            IdList single;
            for (int c : pass.crossCells(t, x0, d))
                if (boxOfId(c) != f.A) single.push(c);
            if (single.size() != 1) continue;
            const int s = single[0], N = pass.line(s);
            const int k = pass.id(N, f.xl);
            if (!holds(t, k, d)) continue;
            const int D = boxOfId(k);
            bool crossD = true;
            for (int c : pass.boxPlaces(t, D, d)) crossD &= pass.cross(c) == f.xl || pass.line(c) == N;
            if (!crossD) continue;
            std::vector<int> pattern;
            for (const Cell& cell : t.rec) {
                const int c = cell.a0;
                if (!holds(t, c, d)) continue;
                if (isBase(c) || (cell.c1 == f.A && pass.cross(c) == x0) || c == s ||
                    (cell.c1 == D && (pass.cross(c) == f.xl || pass.line(c) == N)))
                    pattern.push_back(c);
            }
            std::sort(pattern.begin(), pattern.end(), [&](int x, int y) { return pass.before(x, y); });
            std::string cause;
            for (int c : pattern) cause += idText(c);
            bool removed = false;
            for (int l = 1; l <= 9; ++l) {
                const int c = pass.id(l, f.xl);
                if (std::find(pattern.begin(), pattern.end(), c) == pattern.end())
                    removed |= slots.remove(t.byId(c), d, cause);
            }
            if (!removed) continue;
            slots.link(t.byId(k), d);
            slots.advance();
        }
    });
}

REGISTER_PROGRAM(程序89, Args::None);
