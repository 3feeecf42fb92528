// Three-place line, box pair and single cell: a line with three places of a digit, two
// of them (Pa, Pb) in box A. On A's third cross line the digit has one place S outside
// A. If the pair holds the digit, S must; otherwise the lone place Pl does. The cell on
// S's line and Pl's cross line sees both and loses it.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

void 程序87(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    lineScan(ctx, 3, [&](const LinePass& pass, int, int d, const IdList& p, const DigitTotals&) {
        if (boxOfId(p[0]) != boxOfId(p[1]) && boxOfId(p[1]) != boxOfId(p[2])) return;
        for (const ThreePlaceFork& f : forksOf(pass, p)) {
            if (!f.pairInA) continue;
            int b1 = 0, b2 = 0;
            for (int c : pass.crossCells(t, f.xb, d)) {
                const int b = boxOfId(c);
                if (b == f.A) continue;
                if (!b1)
                    b1 = b;
                else if (!b2 && b != b1)
                    b2 = b;
            }
            if (!b1 || !b2) continue;
            auto holdsOnXa = [&](int box) {
                for (int c : pass.boxPlaces(t, box, d))
                    if (pass.cross(c) == f.xa) return true;
                return false;
            };
            if (!holdsOnXa(b1) || !holdsOnXa(b2)) continue;
            IdList single;
            for (int c : pass.crossCells(t, f.x0, d))
                if (boxOfId(c) != f.A) single.push(c);
            if (single.size() != 1) continue;
            const int s = single[0], N = pass.line(s);
            std::string cause = idString({p[0], p[1], p[2]});
            std::vector<int> others;
            for (int b : {b1, b2})
                for (int c : pass.boxPlaces(t, b, d))
                    if (c != s) others.push_back(c);
            std::sort(others.begin(), others.end(), [&](int x, int y) { return pass.before(x, y); });
            for (int c : others) cause += idText(c);
            const int target = pass.id(N, f.xl);
            if (target == s || !slots.remove(t.byId(target), d, cause)) continue;
            slots.link(t.byId(s), d);
            slots.advance();
        }
    });
}

REGISTER_PROGRAM(程序87, Args::None);
