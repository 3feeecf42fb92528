// Line group with a bivalue lone cell: L {X,Y}; M, Y's other place in L's cross line;
// N {Y,X} in M's line. Either G's box holds X on the line or L is X and then N is X, so
// X leaves G's box in N's line.

#include "techniques/chains/grouped_line_group.h"

void 程序020(RunContext& ctx) {
    CellTable& t = ctx.表13;
    linegroup::eachGroup(ctx, [&](const linegroup::Group& g) {
        Cell& l = *g.l;
        if (l.b[0] != 7) return;
        const int y = wing::otherDigit(l, g.x);
        if (chains::placesIn(t, 1, l.c1, y) != 2 || chains::placesIn(t, g.cross, l.unit(g.cross), y) != 2) return;
        Cell* m = chains::firstOf(t, chains::unitRecords(g.cross, l.unit(g.cross)),
                                  [&](const Cell& c) { return &c != &l && c.has(y); });
        if (!m) return;
        Cell* n = chains::firstOf(t, chains::unitRecords(g.kind, m->unit(g.kind)), [&](const Cell& c) {
            return c.b[0] == 7 && c.has(y) && c.c1 != l.c1 && c.c1 != g.box();
        });
        if (!n || wing::otherDigit(*n, y) != g.x) return;
        const std::string chain = g.start + wing::ids({m, n});
        bool removed = false;
        for (Cell& c : t.rec)
            if (c.c1 == g.box() && c.unit(g.kind) == n->unit(g.kind) && c.empty() && c.has(g.x))
                removed |= linegroup::removeX(ctx, c, g, chain);
        if (removed) linegroup::close(ctx, g, {g.g1, g.g2});
    });
}

REGISTER_PROGRAM(程序020, Args::None);
