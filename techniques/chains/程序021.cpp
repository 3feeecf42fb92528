// Line group with a bivalue link: B {X,Y} sees L; W holds Y and sees B; V, W's conjugate
// partner on Y, lies in G's box. If L is X then B is Y, W is not and V is Y; otherwise
// G's box has X on the line. Either way V is not X.

#include "techniques/chains/grouped_line_group.h"

// The marks b6 (B) and b5 (W) are each written through their try mark only.
void 程序021(RunContext& ctx) {
    CellTable& t = ctx.表13;
    chains::TryMark bMark(t, chains::B(6)), wMark(t, chains::B(5));
    linegroup::eachGroup(ctx, [&](const linegroup::Group& g) {
        const Cell& l = *g.l;
        bMark.clear();
        wing::eachUnmarkedIn(
            t, chains::peerRecords(l.a0), bMark,
            [&](const Cell& c) { return c.b[0] == 7 && c.has(g.x) && c.b[7] == 0; },
            [&](Cell& b) {
                const int y = wing::otherDigit(b, g.x);
                const std::string withB = g.start + idText(b.a0);
                wMark.clear();
                wing::eachUnmarkedIn(
                    t, chains::peerRecords(b.a0), wMark,
                    [&](const Cell& c) { return c.has(y) && c.b[7] == 0 && c.b[6] == 0; },
                    [&](Cell& w) {
                        const std::string chain = withB + idText(w.a0);
                        int places[4];
                        for (int kind = 1; kind <= 3; ++kind) places[kind] = chains::placesIn(t, kind, w.unit(kind), y);
                        for (int kind : {3, 2, 1}) {
                            if (places[kind] != 2) continue;
                            Cell* v = chains::firstOf(t, chains::unitRecords(kind, w.unit(kind)),
                                                      [&](const Cell& c) { return &c != &w && c.has(y); });
                            if (!v || v->b[7] || v->b[6] || v->b[5]) continue;
                            if (v->c1 != g.box() || !v->empty() || !v->has(g.x)) continue;
                            linegroup::removeX(ctx, *v, g, chain);
                            linegroup::close(ctx, g, {g.g1, g.g2});
                        }
                        return true;
                    });
                return true;
            });
    });
}

REGISTER_PROGRAM(程序021, Args::None);
