// Empty rectangle: a line with two places of a digit in different boxes; along the cross
// line of one end, a box whose places lie on that cross line and on one line N through
// it. The digit leaves the cell where N meets the cross line of the other end.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

void 程序19(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    lineScan(ctx, 2, [&](const LinePass& pass, int, int d, const IdList& p, const DigitTotals&) {
        if (boxOfId(p[0]) == boxOfId(p[1])) return;
        for (int end = 0; end < 2; ++end) {
            const int e = p[end], f = p[1 - end];
            const int xE = pass.cross(e), xF = pass.cross(f), bE = boxOfId(e);
            // Up to two boxes along xE, in the order their first place is met.
            int boxes[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                if (k == 1 && !boxes[0]) break;
                for (int l = 1; l <= 9 && !boxes[k]; ++l) {
                    const int c = pass.id(l, xE);
                    const int b = boxOfId(c);
                    if (b != bE && b != boxes[0] && holds(t, c, d)) boxes[k] = b;
                }
            }
            for (int G : boxes) {
                if (!G) continue;
                IdList on, off;
                for (int c : pass.boxPlaces(t, G, d)) (pass.cross(c) == xE ? on : off).push(c);
                const int nAll = on.size() + off.size();
                if (nAll < 3 || nAll > 5 || on.size() < 2 || on.size() > 3) continue;
                if (off.size() < 1 || off.size() > 2) continue;
                const int N = pass.line(off[0]);
                if (off.size() == 2 && pass.line(off[1]) != N) continue;
                bool crossing = false;
                for (int c : on) crossing |= pass.line(c) == N;
                if (!crossing) continue;
                std::string cause = idString({p[0], p[1]});
                for (int c : on) cause += idText(c);
                for (int c : off) cause += idText(c);
                if (!slots.remove(t.byId(pass.id(N, xF)), d, cause)) continue;
                for (int c : on) slots.link(t.byId(c), d);
                for (int c : off) slots.link(t.byId(c), d);
                slots.advance();
            }
        }
    });
}

REGISTER_PROGRAM(程序19, Args::None);
