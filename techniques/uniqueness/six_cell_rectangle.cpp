/*
 * Pairs equal cells of an extract as C1 and C2, gives each pair to the caller's search, and turns
 * a finished set of six into a pattern for the resolvers. The search must not resize ctx.ty1,
 * because the walk is iterating over it and SixCellStart refers into it.
 */
#include "techniques/uniqueness/six_cell_rectangle.h"

#include "techniques/uniqueness/deadly_pattern_resolvers.h"
#include "techniques/uniqueness/extract_walk.h"
#include "techniques/uniqueness/unit_scan.h"

void forEachSixCellStart(RunContext& ctx, int b0, const std::function<void(const SixCellStart&)>& search) {
    CellTable& t = ctx.表13;
    forEachExtractCell(ctx, b0, [&](Cell& copy) {
        const Cell* mate = nullptr;
        // Copies visited earlier keep b7 at 1, so a mate is a later cell and no pair is tried
        // twice.
        for (const Cell& e : ctx.ty1)
            if (e.b[7] == 0 && e.a == copy.a && e.c1 == copy.c1 && (e.c2 == copy.c2 || e.c3 == copy.c3)) {
                mate = &e;
                break;
            }
        if (!mate) return;
        const int lineKind = mate->c2 == copy.c2 ? 2 : 3;
        t.openAfresh();
        for (Cell& c : t.rec) c.b[5] = c.b[6] = c.b[7] = 0;
        Cell& c1 = t.byId(copy.a0);
        Cell& c2 = t.byId(mate->a0);
        c1.b[7] = c2.b[7] = 1;
        search(SixCellStart{c1, c2, copy, lineKind, 5 - lineKind});
    });
}

void handOverSixCells(RunContext& ctx, int caller, const SixCellStart& s, Cell& c3, Cell& c4, Cell& c5, Cell& c6,
                      int x, int y, const std::function<bool(int)>& isPattern) {
    DeadlyPattern p;
    p.vc50 = caller;
    auto extra = [&](int d) { return !isPattern(d); };
    setRoof(p, 1, c5, extra);
    setRoof(p, 2, c6, extra);
    c5.b[5] = c6.b[5] = 1;
    // One bivalue roof is enough for cm1 1, which makes 程序007 do nothing and leads 程序008 to type
    // 1.
    p.cm1 = bivalue(c5) || bivalue(c6) ? 1 : 2;
    p.cc0 = s.lineKind;
    p.cv52 = c5.unit(s.lineKind);
    p.cv0[1] = x;
    p.cv0[2] = y;
    for (int id : {s.c1.a0, s.c2.a0, c3.a0, c4.a0, c5.a0, c6.a0}) appendId(p.af15, id);
    程序007(ctx, p);
    程序008(ctx, p);
}
