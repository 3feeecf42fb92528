// Box-line X-Wing: a line whose two places of a digit share a box B, and a box B* of the
// same stack whose places lie only on the same two cross lines. The digit leaves both
// cross lines and box B outside B*.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

namespace {

// Box of the first cell on cross line x, outside boxes a and b, that holds d (0: none).
int firstBoxOnCross(const CellTable& t, const LinePass& pass, int x, int d, int a, int b) {
    for (int l = 1; l <= 9; ++l) {
        const int c = pass.id(l, x);
        const int box = boxOfId(c);
        if (box != a && box != b && holds(t, c, d)) return box;
    }
    return 0;
}

bool holdsOnCross(const CellTable& t, const LinePass& pass, int box, int x, int d) {
    for (int c : unitCells(1, box))
        if (pass.cross(c) == x && holds(t, c, d)) return true;
    return false;
}

}  // namespace

void 程序75(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    lineScan(ctx, 2, [&](const LinePass& pass, int, int d, const IdList& p, const DigitTotals&) {
        const int B = boxOfId(p[0]);
        if (boxOfId(p[1]) != B) return;
        const int x1 = pass.cross(p[0]), x2 = pass.cross(p[1]);
        const int b1 = firstBoxOnCross(t, pass, x1, d, B, 0);
        if (!b1) return;
        int partner = 0;
        if (holdsOnCross(t, pass, b1, x2, d)) {
            partner = b1;
        } else {
            const int b2 = firstBoxOnCross(t, pass, x1, d, B, b1);
            if (b2 && holdsOnCross(t, pass, b2, x2, d)) partner = b2;
        }
        if (!partner) return;
        for (int c : unitCells(1, partner))
            if (holds(t, c, d) && pass.cross(c) != x1 && pass.cross(c) != x2) return;
        const std::string cause = idString({p[0], p[1]});
        bool removed = false;
        for (const Cell& cell : t.rec) {
            const int c = cell.a0;
            if (c == p[0] || c == p[1] || cell.c1 == partner) continue;
            if (pass.cross(c) == x1 || pass.cross(c) == x2 || cell.c1 == B) removed |= slots.remove(t.byId(c), d, cause);
        }
        if (!removed) return;
        for (int c : unitCells(1, partner))
            if (holds(t, c, d)) slots.link(t.byId(c), d);
        slots.advance();
    });
}

REGISTER_PROGRAM(程序75, Args::None);
