/*
 * Copies the cells with a given b0 into ty1, after zeroing marks on all 81 records, matching or
 * not.
 */
#include "core/cell_extract.h"

void makeCellExtract(RunContext& ctx, int b0, std::initializer_list<int> extraMarks) {
    CellTable& t = ctx.表13;
    t.openAfresh();
    for (Cell& c : t.rec) {
        c.b[7] = 0;
        for (int k : extraMarks) c.b[k] = 0;
    }
    t.setOrder(Order::Row);
    t.setFilter([b0](const Cell& c) { return c.b[0] == b0; });
    ctx.ty1.clear();
    t.scan([&](Cell& c) { ctx.ty1.push_back(c); });
}
