// Three-place line, box pair and box cross: a line with three places of a digit, two of
// them (Pa, Pb) in box A and the third (Pl) outside it. A box B of A's stack holds the
// digit only on the cross lines of Pa and Pb, and a box D of Pl's stack holds it only on
// Pl's cross line and one line N. Whether Pl or the pair holds it, the cells of N on
// Pa's and Pb's cross lines outside B lose it.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

void 程序88(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    lineScan(ctx, 3, [&](const LinePass& pass, int, int d, const IdList& p, const DigitTotals&) {
        if (boxOfId(p[0]) != boxOfId(p[1]) && boxOfId(p[1]) != boxOfId(p[2])) return;
        const std::string cause = idString({p[0], p[1], p[2]});
        for (const ThreePlaceFork& f : forksOf(pass, p)) {
            if (!f.pairInA || boxOfId(f.pl) == f.A) continue;
            for (int B : pass.boxesAlongCross(f.xb)) {
                if (B == f.A) continue;
                bool onA = false, onB = false, onX0 = false;
                for (int c : pass.boxPlaces(t, B, d)) {
                    onA |= pass.cross(c) == f.xa;
                    onB |= pass.cross(c) == f.xb;
                    onX0 |= pass.cross(c) == f.x0;
                }
                if (!onA || !onB || onX0) continue;
                for (int D : pass.boxesAlongCross(f.xl)) {
                    if (D == boxOfId(f.pl)) continue;
                    const IdList places = pass.boxPlaces(t, D, d);
                    IdList onL, offL;
                    for (int c : places) (pass.cross(c) == f.xl ? onL : offL).push(c);
                    if (!onL.size() || !offL.size()) continue;
                    const int r = offL[0], N = pass.line(r);
                    bool twoLines = false;
                    for (int c : offL) twoLines |= pass.line(c) != N;
                    if (twoLines) continue;
                    bool removed = false;
                    for (int x : {f.xa, f.xb}) {
                        const int c = pass.id(N, x);
                        if (boxOfId(c) != B) removed |= slots.remove(t.byId(c), d, cause);
                    }
                    if (!removed) continue;
                    for (int c : pass.boxPlaces(t, B, d)) slots.link(t.byId(c), d);
                    for (int c : onL) slots.link(t.byId(c), d);
                    slots.link(t.byId(r), d);
                    slots.advance();
                }
            }
        }
    });
}

REGISTER_PROGRAM(程序88, Args::None);
