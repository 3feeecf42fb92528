// Two strong links with a grouped end, corner without the digit: a line with two places
// P1, P2 in different boxes; a cell Q on the cross line of one end S; on Q's line M the
// digit stands only at Q and in a group inside the box BC of the corner cell (M on the
// other end's cross line), and the corner lacks it. Either the group or the other end O
// holds the digit, so it leaves the cells of BC on O's cross line.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

void 程序71(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    lineScan(ctx, 2, [&](const LinePass& pass, int, int d, const IdList& p, const DigitTotals&) {
        if (boxOfId(p[0]) == boxOfId(p[1])) return;
        for (int end = 0; end < 2; ++end) {
            const int s = p[end], o = p[1 - end];
            const int xS = pass.cross(s), xO = pass.cross(o), bS = boxOfId(s);
            for (int l = 1; l <= 9; ++l) {
                const int q = pass.id(l, xS);
                if (boxOfId(q) == bS || !holds(t, q, d)) continue;
                const int corner = pass.id(l, xO);
                if (holds(t, corner, d)) continue;
                const int bQ = boxOfId(q), bC = boxOfId(corner);
                bool inC = false, stray = false;
                for (int c : pass.lineCells(t, l, d)) {
                    const int b = boxOfId(c);
                    if (b == bC)
                        inC = true;
                    else if (b != bQ || c != q)
                        stray = true;
                }
                if (!inC || stray) continue;
                const std::string cause = idString({p[0], p[1], q});
                bool removed = false;
                for (int c : unitCells(1, bC)) {
                    Cell& cell = t.byId(c);
                    if (pass.cross(c) == xO && holds(t, c, d) && cell.b[0] < 8) removed |= slots.remove(cell, d, cause);
                }
                if (!removed) continue;
                for (int c : pass.lineCells(t, l, d))
                    if (c != q) slots.link(t.byId(c), d);
                slots.advance();
            }
        }
    });
}

REGISTER_PROGRAM(程序71, Args::None);
