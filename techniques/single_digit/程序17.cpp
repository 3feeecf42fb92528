// X-Wing: two parallel lines whose only two places of a digit share both cross lines.
// The digit leaves the rest of both cross lines; when the two places of a line share a
// box, it leaves the rest of both boxes as well.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

void 程序17(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    lineScan(ctx, 2, [&](const LinePass& pass, int L, int d, const IdList& p, const DigitTotals& totals) {
        const int x1 = pass.cross(p[0]), x2 = pass.cross(p[1]);
        const bool sameBox = boxOfId(p[0]) == boxOfId(p[1]);
        std::vector<int> pattern{p[0], p[1]};
        for (int M = L + 1; M <= 9; ++M) {
            if (totals[M - 1][d] != 7) continue;
            const IdList r = pass.lineCells(t, M, d);
            if (r.size() != 2 || pass.cross(r[0]) != x1 || pass.cross(r[1]) != x2) continue;
            pattern.push_back(r[0]);
            pattern.push_back(r[1]);
            const std::string cause = idString({p[0], p[1], r[0], r[1]});
            std::vector<int> region;
            for (int l = 1; l <= 9; ++l) {
                region.push_back(pass.id(l, x1));
                region.push_back(pass.id(l, x2));
            }
            if (sameBox)
                for (int b : {boxOfId(p[0]), boxOfId(r[0])})
                    for (int c : unitCells(1, b)) region.push_back(c);
            bool removed = false;
            for (int c : region)
                if (std::find(pattern.begin(), pattern.end(), c) == pattern.end())
                    removed |= slots.remove(t.byId(c), d, cause);
            if (removed) slots.advance();
        }
    });
}

REGISTER_PROGRAM(程序17, Args::None);
