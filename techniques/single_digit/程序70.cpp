// Two strong links with a grouped end, corner holding the digit: a line with two places
// P1, P2 in different boxes; a cell Q on P1's cross line; on Q's line M the digit stands
// only in Q's box and in the box of the corner C (M on P2's cross line), with C holding
// it. When the group is on C's side (nothing else beside Q), the digit leaves the cells
// of C's box on P2's cross line; when it is on Q's side (nothing else beside C), the
// cells of Q's box on P1's cross line.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

void 程序70(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    lineScan(ctx, 2, [&](const LinePass& pass, int, int d, const IdList& p, const DigitTotals&) {
        if (boxOfId(p[0]) == boxOfId(p[1])) return;
        const int x1 = pass.cross(p[0]), x2 = pass.cross(p[1]), b1 = boxOfId(p[0]);
        for (int l = 1; l <= 9; ++l) {
            const int q = pass.id(l, x1);
            if (boxOfId(q) == b1 || !holds(t, q, d)) continue;
            const int corner = pass.id(l, x2);
            if (!holds(t, corner, d)) continue;
            const int bQ = boxOfId(q), bC = boxOfId(corner);
            int nQ = 0, nC = 0;
            bool stray = false;
            for (int c : pass.lineCells(t, l, d)) {
                const int b = boxOfId(c);
                if (b == bQ)
                    nQ += c != q;
                else if (b == bC)
                    nC += c != corner;
                else
                    stray = true;
            }
            if (stray) continue;
            int box = 0, x = 0;
            if (nQ == 0 && nC > 0) {
                box = bC;
                x = x2;
            } else if (nC == 0 && nQ > 0) {
                box = bQ;
                x = x1;
            } else {
                continue;
            }
            const std::string cause = idString({p[0], p[1], q, corner});
            bool removed = false;
            for (int c : unitCells(1, box))
                if (pass.cross(c) == x && c != q && c != corner) removed |= slots.remove(t.byId(c), d, cause);
            if (!removed) continue;
            for (int k = 1; k <= 9; ++k) {
                const int c = pass.id(l, k);
                if (c != q && c != corner) slots.link(t.byId(c), d);
            }
            slots.advance();
        }
    });
}

REGISTER_PROGRAM(程序70, Args::None);
